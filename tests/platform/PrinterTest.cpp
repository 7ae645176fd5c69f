#include "platform/Printer.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "support/SmallFilesystem.h"
#include "support/PdfCheck.h"
#include "support/PdfPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace qlx;
using qlx::testing::SmallFilesystem;

namespace {
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Sets environment variables for one test and puts them back after it.
class ScopedEnv {
public:
    void set(const char *name, const QString &value)
    {
        keep(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv()
    {
        for (auto it = m_before.crbegin(); it != m_before.crend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

private:
    void keep(const char *name)
    {
        m_before.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                                     : std::nullopt);
    }
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_before;
};
} // namespace

// Where the PDF stands in for a printer every print is a file of its own; a
// PDF file the user picked in Print Setup is written where the user said.
TEST(Printing, StandInPrintsGetFilesOfTheirOwnAPickedFileIsWrittenOver)
{
    test::PdfPrinter printer;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget page;
    page.resize(300, 200);

    setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
    EXPECT_EQ(printWidget(page).pdfFile, dir.filePath(QStringLiteral("print.pdf")));
    EXPECT_EQ(printWidget(page).pdfFile, dir.filePath(QStringLiteral("print (2).pdf")));

    const QString picked = dir.filePath(QStringLiteral("picked.pdf"));
    appPrinter().setOutputFileName(picked);
    for (int i = 0; i < 2; ++i) {
        const PrintOutcome out = printWidget(page);
        EXPECT_TRUE(out.printed);
        EXPECT_TRUE(out.pdfFile.isEmpty()) << "the user knows where a picked file goes";
    }
    EXPECT_TRUE(QFileInfo::exists(picked));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("print (3).pdf"))));
    EXPECT_EQ(appPrinter().outputFileName(), picked);
    setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
}

// A PDF that does not reach the disk whole is a failed print, said with the
// file and the reason, the disk full, whether it was full before the print
// or filled up during it, never "printed"; a file picked in Print Setup keeps
// its old content. On real small file systems, full or with room for part of
// the PDF, where they can be mounted, and on any machine with the stand-in
// full disk that lets part of it through.
TEST(Printing, APdfThatDoesNotFitIsAFailureNamingTheFile)
{
    test::PdfPrinter printer;
    QTemporaryDir plain;
    ASSERT_TRUE(plain.isValid());
    qlx::testing::FullDisks full(plain.path(), {1000}, qlx::testing::FullDisks::PartFits::Yes);
    QWidget page;
    page.resize(300, 200);
    // Its text takes a font into the PDF, larger than the room a disk that
    // takes part of it leaves.
    auto *text = new QLabel(QStringLiteral("Mechanic installation Options 0123456789"), &page);
    text->setGeometry(10, 10, 280, 40);
    for (const auto &c : full.disks()) {
        const QString standIn = QDir(c.folder).filePath(QStringLiteral("print.pdf"));
        const QString picked = QDir(c.folder).filePath(QStringLiteral("picked.pdf"));
        ASSERT_TRUE(writeFileBytes(picked, "an earlier print")) << c.name;
        setPrinterPdfPath(standIn);
        full.makeFull(c);

        ScopedMessageRecorder messages;
        printPage(page);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("The page could not be printed to the file %1: No space left on device.")
                                  .arg(native(standIn))})
            << c.name;
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].icon, MsgIcon::Critical);
        EXPECT_FALSE(QFileInfo::exists(standIn)) << c.name;

        appPrinter().setOutputFileName(picked);
        const PrintOutcome out = printWidget(page);
        EXPECT_FALSE(out.printed) << c.name;
        EXPECT_TRUE(out.failure.contains(native(picked))) << c.name;
        EXPECT_EQ(contents(picked), QByteArray("an earlier print")) << c.name;
        EXPECT_EQ(appPrinter().outputFileName(), picked) << c.name;
        full.makeRoom();
    }
    setPrinterPdfPath(QString());
}

// With no file fixed, the stand-in PDF goes to the first of the Documents
// folder, the home folder and the temporary folder that can take it, and the
// message names every folder passed over and why. With none at all there is
// no printer: the print fails with that message and the reasons. The root
// of the file system is never used.
TEST(Printing, TheStandInPdfGoesToAFolderThatCanTakeItAndSaysWhyOthersCouldNot)
{
    test::PdfPrinter printer;
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const auto at = [&](const QString &rel) { return QDir(base.path()).filePath(rel); };
    QDir().mkpath(at("config"));
    QWidget page;
    page.resize(300, 200);

    // A folder nobody can write into: a read-only mount, or where mounting is
    // impossible its permission bits, which bind everyone but root.
    std::vector<std::unique_ptr<SmallFilesystem>> mounts;
    const auto readOnly = [&](const QString &dir) {
        mounts.push_back(std::make_unique<SmallFilesystem>(SmallFilesystem::Mode::ReadOnly, dir));
        if (mounts.back()->isValid())
            return true;
        QDir().mkpath(dir);
        return ::geteuid() != 0 && QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    };
    const auto documents = [&](const QString &home) { return QDir(home).filePath(QStringLiteral("Documents")); };
    const auto cannot = [](const QString &what, const QString &dir, const QString &why) {
        return QStringLiteral("The %1 %2 cannot take the print: %3.").arg(what, native(dir), why);
    };

    struct Case {
        const char *name;
        QString home;                   // null: HOME unset
        QString temp;                   // TMPDIR
        std::function<bool()> prepare;  // false: cannot be set up here
        QString file;                   // where the PDF goes; empty: nowhere
        QStringList passedOver;         // what the message says first
    };
    const QString h[] = {at("h0"), at("h1"), at("h2"), at("h3"), at("h4")};
    const Case cases[] = {
        {"Documents", h[0], at("tmp"), [&] { return QDir().mkpath(documents(h[0])); },
         QDir(documents(h[0])).filePath("qlx-print.pdf"), {}},
        {"Documents missing", h[1], at("tmp"), [&] { return QDir().mkpath(h[1]); }, QDir(h[1]).filePath("qlx-print.pdf"),
         {cannot("Documents folder", documents(h[1]), "it does not exist")}},
        {"Documents a file", h[2], at("tmp"),
         [&] { return QDir().mkpath(h[2]) && writeFileBytes(documents(h[2]), "x"); },
         QDir(h[2]).filePath("qlx-print.pdf"), {cannot("Documents folder", documents(h[2]), "it is a file, not a folder")}},
        {"Documents read-only", h[3], at("tmp"), [&] { return readOnly(documents(h[3])); },
         QDir(h[3]).filePath("qlx-print.pdf"), {}},
        {"home read-only", h[4], at("t4"), [&] { return readOnly(h[4]); }, at("t4/qlx-print.pdf"), {}},
        {"HOME unset", QString(), at("t5"), [] { return true; }, at("t5/qlx-print.pdf"),
         {QStringLiteral("The Documents folder cannot take the print: HOME is not set."),
          QStringLiteral("The home folder cannot take the print: HOME is not set.")}},
        {"nowhere", QString(), at("missing"), [] { return true; }, QString(),
         {QStringLiteral("The Documents folder cannot take the print: HOME is not set."),
          QStringLiteral("The home folder cannot take the print: HOME is not set."),
          cannot("temporary folder", at("missing"), "it does not exist")}},
    };
    for (const Case &c : cases) {
        ScopedEnv env;
        env.set("HOME", c.home);
        env.set("TMPDIR", c.temp);
        env.set("XDG_CONFIG_HOME", at("config"));
        if (!c.file.isEmpty())
            QDir().mkpath(c.temp);
        if (!c.prepare()) {
            std::printf("%s: no read-only folder can be made here\n", c.name);
            continue;
        }
        setPrinterPdfPath(QString());
        ScopedMessageRecorder messages;
        printPage(page);
        ASSERT_EQ(messages.texts().size(), 1) << c.name;
        const QString text = messages.texts()[0];
        if (c.file.isEmpty()) {
            EXPECT_EQ(text, QStringLiteral("There are no printers installed on PC\n\nNo folder can take the PDF file "
                                           "that stands in for one.\n") +
                                c.passedOver.join('\n'))
                << c.name << ": " << text.toStdString();
            EXPECT_FALSE(QFileInfo::exists(QDir::root().filePath("qlx-print.pdf"))) << c.name;
            continue;
        }
        EXPECT_TRUE(text.endsWith(QStringLiteral("The page was printed to the file\n") + native(c.file)))
            << c.name << ": " << text.toStdString();
        if (!c.passedOver.isEmpty()) {
            EXPECT_TRUE(text.startsWith(c.passedOver.join('\n') + '\n')) << c.name << ": " << text.toStdString();
        }
        if (QString::fromLatin1(c.name).endsWith(QLatin1String("read-only"))) {
            EXPECT_TRUE(text.contains("cannot take the print: it cannot be written")) << c.name << ": " << text.toStdString();
        }
        EXPECT_TRUE(contents(c.file).startsWith("%PDF")) << c.name;
        EXPECT_EQ(appPrinter().outputFileName(), printerPdfPath()) << c.name;
    }
    setPrinterPdfPath(QString());
}

// A recorded page shows what the screen shows: a table's grid lines
// included, wherever on the page the table stands.
TEST(Printing, RecordedTablesKeepTheirGridLines)
{
    QWidget pagina;
    pagina.resize(420, 700);
    QPalette pal = pagina.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pagina.setPalette(pal);
    pagina.setAutoFillBackground(true);
    auto *tabella = new QTableWidget(6, 3, &pagina);
    tabella->setGeometry(10, 300, 400, 200);
    tabella->horizontalHeader()->hide();
    tabella->verticalHeader()->hide();
    tabella->setShowGrid(true);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            tabella->setItem(r, c, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
    pagina.show();

    const QImage schermo = pagina.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPicture comandi;
    {
        QPainter registra(&comandi);
        recordWidget(pagina, registra, QPoint(), true);
    }
    QImage carta(pagina.size(), QImage::Format_RGB32);
    carta.fill(Qt::white);
    {
        QPainter p(&carta);
        p.drawPicture(0, 0, comandi);
    }

    // Each row's grid line, as the screen draws it.
    const QPoint origine = tabella->viewport()->mapTo(&pagina, QPoint());
    for (int r = 0; r < 6; ++r) {
        const int y = origine.y() + tabella->rowViewportPosition(r) + tabella->rowHeight(r) - 1;
        ASSERT_NE(schermo.pixel(origine.x() + 10, y), schermo.pixel(origine.x() + 10, y - 3))
            << "no grid line on the screen at row " << r;
        int uguali = 0, punti = 0;
        for (int x = origine.x() + 5; x < origine.x() + tabella->columnWidth(0) - 5; ++x, ++punti)
            uguali += carta.pixel(x, y) == schermo.pixel(x, y);
        EXPECT_EQ(uguali, punti) << "grid line of row " << r;
    }
}

// A panel laid over other widgets hides them on the page, and so in the
// print: their texts must not stay in the PDF for search and copy to find,
// while everything beside the panel stays.
TEST(Printing, WhatAnOpaquePanelCoversIsNotPrinted)
{
    QTemporaryDir dir;
    QWidget pagina;
    pagina.resize(600, 400);
    auto *sotto = new QLabel(QStringLiteral("Covered caption"), &pagina);
    sotto->setGeometry(20, 20, 200, 30);
    auto *accanto = new QLabel(QStringLiteral("Beside caption"), &pagina);
    accanto->setGeometry(20, 300, 200, 30);
    auto *pannello = new QWidget(&pagina);
    pannello->setGeometry(10, 10, 400, 200);
    pannello->setAutoFillBackground(true);
    auto *sopra = new QLabel(QStringLiteral("Panel caption"), pannello);
    sopra->setGeometry(20, 100, 200, 30);
    pagina.show();
    setPrinterPdfPath(dir.filePath(QStringLiteral("coperto.pdf")));
    ASSERT_TRUE(printWidget(pagina).printed);
    const QString testo = qlx::test::readPdf(dir.filePath(QStringLiteral("coperto.pdf"))).text;
    EXPECT_TRUE(testo.contains(QStringLiteral("Panel caption"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Beside caption"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Covered caption"))) << testo.toStdString();
    // Hidden, the panel covers nothing.
    pannello->hide();
    setPrinterPdfPath(dir.filePath(QStringLiteral("scoperto.pdf")));
    ASSERT_TRUE(printWidget(pagina).printed);
    EXPECT_TRUE(qlx::test::readPdf(dir.filePath(QStringLiteral("scoperto.pdf"))).text.contains(
        QStringLiteral("Covered caption")));
    setPrinterPdfPath(QString());
}
