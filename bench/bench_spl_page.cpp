// Entering the SPL page with the largest design the page is given: the feed,
// the prediction over the floor and two balconies, the drawing and the
// colour buttons, as the SPL button runs them.
#include "controls/Venue.h"
#include "controls/VenueSplSupport.h"
#include "pages/FormSpl.h"
#include "platform/Dialogs.h"
#include "platform/Catalogo.h"
#include "state/ProjectState.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

qlx::ProjectState progettoGrande()
{
    qlx::ProjectState s;
    s.unita = qlx::UnitaMisura::metrica();
    qlx::DatiVenue &v = s.venue;
    v.floorLunghezza = 150;
    v.floorAltezza = 6;
    v.coperturaInizio = 5;
    v.coperturaFine = 145;
    v.pl1Attivo = v.pl2Attivo = true;
    v.pl1Distanza = 60, v.pl1Elevazione = 8, v.pl1Lunghezza = 40, v.pl1Altezza = 10;
    v.pl2Distanza = 90, v.pl2Elevazione = 18, v.pl2Lunghezza = 55, v.pl2Altezza = 14;
    v.flagSospeso = true;
    v.puntoSospMax = 24;
    v.codiceModello = qlx::catalogo::Kar705;
    v.numeroCasse = 20;
    s.mira.altezzaTopCluster = 23.5;
    s.geometria.angoliCasse[1] = -1;
    for (int i = 2; i <= 20; ++i)
        s.geometria.angoliCasse[size_t(i)] = i / 4.0;
    s.spl.splDelta = 3e-6;
    s.spl.splHFlyBar = 0.2;
    s.spl.splNPointsBox = 15;
    s.spl.splTc = 20;
    s.spl.splP = 101.33;
    s.spl.splHr = 50;
    return s;
}

void BM_EnterSplPage(benchmark::State &state)
{
    qlx::setSplDataFolderForTests(QStringLiteral(QLX_SOURCE_DATA_DIR));
    qlx::ScopedMessageRecorder messages;
    qlx::ProjectState progetto = progettoGrande();
    qlx::FormSpl page(progetto);
    page.resize(1400, 900);
    page.show();
    QApplication::processEvents();
    for (auto _ : state) {
        page.valorizzaSpl();
        QApplication::processEvents(); // paint the new pictures
    }
    const qlx::SplRunSummary run = qlx::lastSplRun(page.Grafico);
    if (run.status != 0 || !messages.texts().isEmpty())
        state.SkipWithError("the prediction did not run");
    state.counters["sources"] = run.sources;
    state.counters["listenerPoints"] = run.columns;
}
BENCHMARK(BM_EnterSplPage)->Unit(benchmark::kMillisecond);

} // namespace
