// The venue page's print button with the PDF standing in for a printer: the
// whole page recorded, scaled onto a landscape sheet and written to a file.
#include "BenchData.h"
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BM_VenuePagePrintToPdf(benchmark::State &state)
{
    if (qlx::hasSystemPrinter()) {
        state.SkipWithError("a system printer would receive the page");
        return;
    }
    qlx::ScopedMessageRecorder messages;
    qlx::bench::VenuePage venue;
    qlx::FormVenue &page = venue.page;
    QApplication::processEvents();
    const QString pdf = venue.data.file(QStringLiteral("page.pdf"));
    qlx::setPrinterPdfPath(pdf);
    double bytes = 0;
    for (auto _ : state) {
        page.Command4->click();
        state.PauseTiming();
        bytes = double(QFileInfo(pdf).size());
        QFile::remove(pdf);
        state.ResumeTiming();
    }
    if (messages.texts().size() != int(state.iterations()))
        state.SkipWithError("the print did not say where the file went");
    state.counters["pdfKB"] = bytes / 1000.0;
}
BENCHMARK(BM_VenuePagePrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace
