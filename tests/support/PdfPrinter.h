#pragma once
// A PDF printer of the test's own in place of the application's printer, so a
// print path runs the same on a machine with a system printer as without.
#include "platform/Printer.h"

#include <QPrinter>

namespace qlx::test {

class PdfPrinter {
public:
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setOutputFileName(printerPdfPath());
        setAppPrinter(&printer);
    }
    ~PdfPrinter() { setAppPrinter(nullptr); }
    PdfPrinter(const PdfPrinter &) = delete;
    PdfPrinter &operator=(const PdfPrinter &) = delete;

    QPrinter printer{QPrinter::HighResolution};
};

} // namespace qlx::test
