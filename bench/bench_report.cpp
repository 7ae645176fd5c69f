// Preparing the print preview of a 16-cabinet flown design and printing the
// report to a PDF file, as "view report" then "Print Form" do; the PDF's size
// is reported beside the time.
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qlx;

namespace {

void statoGrande(ProjectState &s)
{
    s.unita = UnitaMisura::metrica();
    s.info.nomeProgetto = QStringLiteral("Stadium west stand");
    s.info.fonicoProgetto = QStringLiteral("Front of house");
    s.venue.codiceModello = catalogo::Kar703;
    s.venue.flagSospeso = true;
    s.venue.numeroCasse = 16;
    s.venue.numSubSospesi = 2;
    for (int i = 1; i <= 16; ++i) {
        s.geometria.angoliCasse[size_t(i)] = i == 1 ? -3 : 1 + i % 4;
        s.geometria.distanzeCasse[size_t(i)][4] = 10.0 + 4 * i;
    }
    s.geometria.larghezzaArray = 80;
    s.geometria.altezzaUltimaCassa = 600;
    s.mira.altezzaHcb = 8.4;
    s.meccanica.massaTotale = 1540;
    s.meccanica.foroFlybar = 11;
    s.meccanica.flagFront = true;
    s.meccanica.flag1PP = true;
    s.meccanica.clusterMinSF = 6.2;
    s.meccanica.riggingEseguito = true;
    s.ritardoSub = 14.25;
}

void BM_PreparePreviewAndPrintPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    setPrinterPdfPath(pdf);
    QWidget main;
    ProjectState s;
    statoGrande(s);
    FormReport report(s, &main, &main);
    ScopedMessageRecorder messages; // the "printed to the file" note
    double bytes = 0;
    for (auto _ : state) {
        report.Command1_Click();
        const bool ok = report.anteprimaCaricata()->Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ok)
            state.SkipWithError("printing failed");
        state.PauseTiming();
        // Each print would otherwise be a new file beside the last.
        bytes = double(QFileInfo(pdf).size());
        QFile::remove(pdf);
        state.ResumeTiming();
    }
    state.counters["pdf_bytes"] = bytes;
}
BENCHMARK(BM_PreparePreviewAndPrintPdf)->Unit(benchmark::kMillisecond);

} // namespace
