#include "platform/Printer.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace qlx {

namespace {
struct PdfPlace {
    QString path;
    bool fixed = false;   // set with setPrinterPdfPath: no looking elsewhere
    bool usable = true;   // false: no folder at all could take the file
    QStringList passedOver; // "folder: why" for every folder not used
};

PdfPlace &pdfPlace()
{
    static PdfPlace p;
    return p;
}

const QString kPdfName = QStringLiteral("qlx-print.pdf");

// Why `dir` cannot take a print, or an empty string when it can. Only a file
// actually made there proves it: permission bits say nothing on a read-only
// file system or to an administrator.
QString whyNotWritable(const QString &dir)
{
    const QFileInfo fi(dir);
    if (dir.isEmpty())
        return QStringLiteral("no such folder is known");
    if (QDir(dir).isRoot())
        return QStringLiteral("it is the root of the file system");
    if (!fi.exists())
        return QStringLiteral("it does not exist");
    if (!fi.isDir())
        return QStringLiteral("it is a file, not a folder");
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("qlx-probe-XXXXXX")));
    if (!probe.open())
        return QStringLiteral("it cannot be written (%1)").arg(probe.errorString());
    return QString();
}

// The temporary folder as set, also when it does not exist (Qt then gives
// no name at all, which would say nothing to the user).
QString temporaryFolder()
{
    const QString temp = QDir::tempPath();
    return temp.isEmpty() ? qEnvironmentVariable("TMPDIR") : temp;
}

void lookForPdfFolder(PdfPlace &place)
{
    // Documents and the home folder both hang on HOME; without it they would
    // name folders under the root, which is no place for a user's print.
    QString homeFault;
    if (qEnvironmentVariableIsEmpty("HOME"))
        homeFault = QStringLiteral("HOME is not set");
    else if (QDir(QDir::homePath()).isRoot())
        homeFault = QStringLiteral("the home folder is the root of the file system");
    struct Folder {
        const char *name;
        QString path;
        QString fault;
    };
    const Folder folders[] = {
        {"Documents folder", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), homeFault},
        {"home folder", QDir::homePath(), homeFault},
        {"temporary folder", temporaryFolder(), QString()},
    };
    place.passedOver.clear();
    for (const Folder &f : folders) {
        const QString why = f.fault.isEmpty() ? whyNotWritable(f.path) : f.fault;
        if (why.isEmpty()) {
            place.path = QDir(f.path).filePath(kPdfName);
            place.usable = true;
            return;
        }
        const QString where =
            f.fault.isEmpty() && !f.path.isEmpty() ? QStringLiteral(" ") + QDir::toNativeSeparators(f.path) : QString();
        place.passedOver << QStringLiteral("The %1%2 cannot take the print: %3.").arg(QLatin1String(f.name), where, why);
    }
    place.usable = false;
    place.path = QDir(folders[2].path).filePath(kPdfName);
}
} // namespace

bool hasSystemPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString printerPdfPath()
{
    PdfPlace &place = pdfPlace();
    if (place.path.isEmpty())
        lookForPdfFolder(place);
    return place.path;
}

namespace {
QPrinter *&printerInUse()
{
    static QPrinter *p = nullptr;
    return p;
}
} // namespace

void setAppPrinter(QPrinter *printer)
{
    printerInUse() = printer;
}

QPrinter &appPrinter()
{
    if (QPrinter *given = printerInUse())
        return *given;
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        if (!hasSystemPrinter()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printerPdfPath());
        }
    }
    return *printer;
}

void setPrinterPdfPath(const QString &path)
{
    PdfPlace &place = pdfPlace();
    place = PdfPlace{};
    place.path = path;
    place.fixed = !path.isEmpty();
    QPrinter &p = appPrinter();
    if (p.outputFormat() == QPrinter::PdfFormat)
        p.setOutputFileName(printerPdfPath());
}

QString nextPrintPdfPath()
{
    const QString base = printerPdfPath();
    if (!QFileInfo::exists(base))
        return base;
    const QFileInfo fi(base);
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = fi.dir().filePath(QStringLiteral("%1 (%2)%3").arg(fi.completeBaseName()).arg(n).arg(suffix));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

namespace {
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

namespace {
const QString kNoPrinters = QStringLiteral("There are no printers installed on PC");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Draws the page into a scratch PDF, then writes that to `target` in one
// checked piece (replaceFileBytes). The printer says it succeeded even when its file did not
// reach the disk whole (a full disk), and it empties a file before it knows
// whether the new one fits; this way neither can happen unnoticed. Returns
// what went wrong, or an empty string.
QString printPdf(QPrinter &printer, const QString &target,
                 const std::function<void(QPainter &, QPrinter &)> &paint)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QStringLiteral("The page could not be printed to the file %1: no scratch file can be made in the "
                              "temporary folder %2 (%3).")
            .arg(native(target), native(temporaryFolder()), scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("page.pdf"));
    printer.setOutputFileName(draft);
    QPainter painter;
    bool drawn = painter.begin(&printer);
    if (drawn) {
        // Pictures in the page keep their sharp lines and small texts.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        paint(painter, printer);
        drawn = painter.end() && printer.printerState() != QPrinter::Error;
    }
    // A PDF file ends with its end-of-file marker; one cut short by a full
    // disk does not.
    constexpr qint64 kLargestPdf = qint64(1) << 30;
    const FileBytes pdf = drawn ? readFileBytes(draft, kLargestPdf) : FileBytes{};
    if (!drawn || !pdf.ok() || !pdf.bytes.trimmed().endsWith("%%EOF"))
        return QStringLiteral("The page could not be printed to the file %1: the PDF could not be made in the "
                              "temporary folder %2 (%3).")
            .arg(native(target), native(temporaryFolder()),
                 pdf.reason.isEmpty() ? QStringLiteral("it came out incomplete; the disk may be full") : pdf.reason);
    QString error;
    if (!replaceFileBytes(target, pdf.bytes, &error))
        return QStringLiteral("The page could not be printed to the file %1: %2.").arg(native(target), error);
    return QString();
}
} // namespace

PrintOutcome printWithPainter(const std::function<void(QPainter &, QPrinter &)> &paint)
{
    BusyCursor busy;
    PrintOutcome out;
    QPrinter &printer = appPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        QPainter painter;
        if (painter.begin(&printer)) {
            painter.setRenderHint(QPainter::LosslessImageRendering);
            paint(painter, printer);
            out.printed = painter.end() && printer.printerState() != QPrinter::Error;
        }
        if (!out.printed)
            out.failure = QStringLiteral("The page could not be printed on the printer %1. Check it with Print Setup "
                                         "and try again.")
                              .arg(printer.printerName());
        return out;
    }
    const QString picked = printer.outputFileName();
    PdfPlace &place = pdfPlace();
    const bool standIn = picked == printerPdfPath();
    if (standIn && !place.fixed) {
        // The folder may have gone or turned read-only since the last print.
        lookForPdfFolder(place);
        printer.setOutputFileName(place.path);
        if (!place.usable) {
            out.failure = kNoPrinters + QStringLiteral("\n\nNo folder can take the PDF file that stands in for one.\n") +
                          place.passedOver.join(QLatin1Char('\n'));
            return out;
        }
        out.note = place.passedOver.join(QLatin1Char('\n'));
    }
    const QString target = standIn ? nextPrintPdfPath() : picked;
    out.failure = printPdf(printer, target, paint);
    printer.setOutputFileName(standIn ? place.path : picked);
    out.printed = out.failure.isEmpty();
    if (out.printed && standIn)
        out.pdfFile = target;
    return out;
}

void tellPrintedFile(const PrintOutcome &outcome)
{
    if (outcome.pdfFile.isEmpty())
        return;
    const QString note = outcome.note.isEmpty() ? QString() : outcome.note + QLatin1Char('\n');
    messageBox(note + QStringLiteral("The page was printed to the file\n%1").arg(native(outcome.pdfFile)),
               MsgButtons::Ok, MsgIcon::Information);
}

void tellPrintFailure(const PrintOutcome &outcome)
{
    // With no printer and no PDF in its place, the first words are the
    // plain "no printers" message the user knows.
    messageBox(outcome.failure, MsgButtons::Ok,
               outcome.failure.startsWith(kNoPrinters) ? MsgIcon::None : MsgIcon::Critical);
}

QSize pageLayoutSize(const QWidget &page)
{
    // The main window's page area the pages are drawn for, in twips.
    constexpr int kLargo = 15675, kAlto = 10530;
    return QSize(twipsToPx(kLargo), twipsToPx(kAlto)).expandedTo(page.minimumSizeHint()).expandedTo(page.minimumSize());
}

namespace {
const char *const kMinimoStampa = "qlxPrintMinimumSize";

// Lays out again, at once, every widget from `part`'s parent up to `page`:
// a layout asked only on the next pass of the event loop would still give
// the page the minimum it had before `part`'s changed.
void rifaiLayout(const QWidget &part, const QWidget &page)
{
    for (QWidget *a = part.parentWidget(); a; a = a->parentWidget()) {
        if (QLayout *l = a->layout()) {
            l->invalidate();
            l->activate();
        }
        if (a == &page)
            break;
    }
}

// The page's parts at their print minimums for as long as it lives, then
// back at the minimums they had.
class MinimiStampa {
public:
    explicit MinimiStampa(QWidget &page) : m_page(page)
    {
        for (QWidget *part : page.findChildren<QWidget *>()) {
            const QSize need = part->property(kMinimoStampa).toSize();
            if (!need.isValid() || part->isHidden())
                continue;
            m_prima.emplace_back(part, part->minimumSize());
            part->setMinimumSize(part->minimumSize().expandedTo(need));
            rifaiLayout(*part, page);
        }
    }
    ~MinimiStampa()
    {
        for (const auto &[part, prima] : m_prima) {
            part->setMinimumSize(prima);
            rifaiLayout(*part, m_page);
        }
    }
    MinimiStampa(const MinimiStampa &) = delete;
    MinimiStampa &operator=(const MinimiStampa &) = delete;

private:
    QWidget &m_page;
    std::vector<std::pair<QWidget *, QSize>> m_prima;
};
} // namespace

void setPrintMinimumSize(QWidget &part, QSize size)
{
    part.setProperty(kMinimoStampa, size);
}

PrintOutcome printWidget(QWidget &w)
{
    // Recorded as drawing commands first, its lines and texts reach the
    // printer as lines and texts (rendered straight onto a printer, a widget
    // turns into one picture of the page at the printer's resolution). The
    // page is laid out at its own size only while it is recorded: no paint
    // of the screen comes in between, so the window never shows it.
    const QSize onScreen = w.size();
    QSize size;
    QPicture commands;
    {
        const MinimiStampa minimi(w);
        size = pageLayoutSize(w);
        w.resize(size);
        QPainter recorder(&commands);
        recordWidget(w, recorder, QPoint(), false);
        recorder.end();
    }
    w.resize(onScreen);

    QPrinter &printer = appPrinter();
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const PrintOutcome out = printWithPainter([&](QPainter &painter, QPrinter &target) {
        const QRect area = painter.viewport();
        const double scale = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        painter.translate((area.width() - size.width() * scale) / 2, (area.height() - size.height() * scale) / 2);
        // The commands play back scaled from their resolution to the
        // printer's, which the page's own scale takes into account.
        const double playback = double(target.logicalDpiX()) / commands.logicalDpiX();
        painter.scale(scale / playback, scale / playback);
        painter.drawPicture(0, 0, commands);
    });
    printer.setPageOrientation(before);
    return out;
}

void printPage(QWidget &page)
{
    const PrintOutcome printed = printWidget(page);
    if (!printed.printed) {
        tellPrintFailure(printed);
        return;
    }
    tellPrintedFile(printed);
}

} // namespace qlx
