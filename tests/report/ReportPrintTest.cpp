#include "ReportFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>

using namespace qlx;
using qlx::test::ReportFixture;

namespace {

QString esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage immaginePdf(const QString &pdf, const QString &base)
{
    esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

class ReportPrint : public ReportFixture {
protected:
    QString pdf() const { return dir.filePath(QStringLiteral("report.pdf")); }
};

TEST_F(ReportPrint, PrintsOnePortraitA4PageWithSelectableTextAndClosesThePreview)
{
    // Landscape chosen in Print Setup does not reach the report.
    appPrinter().setPageOrientation(QPageLayout::Landscape);
    FormStampa &p = prepara();
    p.VScroll1->setValue(4);
    ScopedMessageRecorder messages;
    EXPECT_TRUE(p.Command1_Click());
    EXPECT_TRUE(messages.texts().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(report->anteprimaCaricata(), nullptr);

    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842")))) << info.toStdString();
    EXPECT_LT(QFile(pdf()).size(), 1024 * 1024);
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
    for (const char *atteso : {"Project Name:", "Arena north", "Mechanic installation Options", "Total Mass",
                               "Real designed VELARIUM", "SUSP/STACKED:", "No digital delay"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso;

    // The next preview is a fresh one.
    FormStampa *nuova = report->anteprima();
    EXPECT_NE(nuova, nullptr);
    EXPECT_EQ(nuova->VScroll1->value(), 0);
}

TEST_F(ReportPrint, ScrolledPreviewPrintsTheSamePage)
{
    prepara();
    ASSERT_TRUE(report->anteprimaCaricata()->Command1_Click());
    const QImage diritta = immaginePdf(pdf(), dir.filePath(QStringLiteral("a")));

    FormStampa &p = prepara();
    p.VScroll1->setValue(11);
    ASSERT_TRUE(p.Command1_Click());
    const QImage scorsa = immaginePdf(pdf(), dir.filePath(QStringLiteral("b")));
    ASSERT_FALSE(diritta.isNull());
    EXPECT_EQ(diritta, scorsa);
}

TEST_F(ReportPrint, FailureIsReportedAndThePreviewStays)
{
    setPrinterPdfPath(dir.filePath(QStringLiteral("missing/folder/report.pdf")));
    FormStampa &p = prepara();
    p.VScroll1->setValue(3);
    ScopedMessageRecorder messages;
    EXPECT_FALSE(p.Command1_Click());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().icon, MsgIcon::Critical);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(report->anteprimaCaricata(), &p);
    EXPECT_FALSE(p.isHidden());
    EXPECT_EQ(p.VScroll1->value(), 3);
}

} // namespace
