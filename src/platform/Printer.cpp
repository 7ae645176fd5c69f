#include "platform/Printer.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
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

QPrinter &appPrinter()
{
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

} // namespace qlx
