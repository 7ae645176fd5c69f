#include "platform/Printer.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

namespace qlx {

namespace {
QString &pdfPath()
{
    static QString p;
    return p;
}
} // namespace

bool hasSystemPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString printerPdfPath()
{
    if (pdfPath().isEmpty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (dir.isEmpty() || !QDir(dir).exists())
            dir = QDir::homePath();
        pdfPath() = QDir(dir).filePath(QStringLiteral("qlx-print.pdf"));
    }
    return pdfPath();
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
    pdfPath() = path;
    QPrinter &p = appPrinter();
    if (p.outputFormat() == QPrinter::PdfFormat)
        p.setOutputFileName(path);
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

PrintOutcome printWithPainter(const std::function<void(QPainter &, QPrinter &)> &paint)
{
    BusyCursor busy;
    PrintOutcome out;
    QPrinter &printer = appPrinter();
    const bool standIn = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName() == printerPdfPath();
    if (standIn)
        printer.setOutputFileName(nextPrintPdfPath());
    QPainter painter;
    if (painter.begin(&printer)) {
        paint(painter, printer);
        out.printed = painter.end() && printer.printerState() != QPrinter::Error;
        if (out.printed && standIn)
            out.pdfFile = printer.outputFileName();
    }
    if (standIn)
        printer.setOutputFileName(printerPdfPath());
    return out;
}

void tellPrintedFile(const PrintOutcome &outcome)
{
    if (!outcome.pdfFile.isEmpty())
        messageBox(QStringLiteral("The page was printed to the file\n%1").arg(QDir::toNativeSeparators(outcome.pdfFile)),
                   MsgButtons::Ok, MsgIcon::Information);
}

PrintOutcome printWidget(QWidget &w)
{
    QPrinter &printer = appPrinter();
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    const QSize size = w.size();
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const PrintOutcome out = printWithPainter([&](QPainter &painter, QPrinter &target) {
        const QRect area = painter.viewport();
        if (size.width() <= 0 || size.height() <= 0)
            return;
        const double scale = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        painter.translate((area.width() - size.width() * scale) / 2, (area.height() - size.height() * scale) / 2);
        // Rendered straight onto a printer, a widget turns into one picture
        // of the page at the printer's resolution; recorded as drawing
        // commands first, its lines and texts reach the printer as lines and
        // texts. The commands play back scaled from their resolution to the
        // printer's, which the page's own scale takes into account.
        QPicture commands;
        QPainter recorder(&commands);
        w.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        recorder.end();
        const double playback = double(target.logicalDpiX()) / commands.logicalDpiX();
        painter.scale(scale / playback, scale / playback);
        painter.drawPicture(0, 0, commands);
    });
    printer.setPageOrientation(before);
    return out;
}

void printPage(QWidget &page)
{
    // A printer that cannot be opened is what "no printer" means here: with
    // no system printer the application's printer writes a PDF file.
    const PrintOutcome printed = printWidget(page);
    if (!printed.printed) {
        messageBox(QStringLiteral("There are no printers installed on PC"), MsgButtons::Ok);
        return;
    }
    tellPrintedFile(printed);
}

} // namespace qlx
