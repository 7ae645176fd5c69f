// One full aiming computation (geometry, count check, splay algorithm, J
// shape, angle columns) per iteration, for every model at 16 and 20 cabinets.
#include "aiming/AimingEngine.h"

#include <benchmark/benchmark.h>

using namespace qlx;

namespace {

// Builds a metric, flown venue with one balcony and a 14 m suspension limit for `modello` at `n`
// cabinets; the previous count equals `n`, and the J table rises with row and column, e.g. row 9,
// column 3 gives 1 + 24/8 = 4.
ProjectState sala(catalogo::CodiceModello modello, int n)
{
    ProjectState s;
    s.unita = UnitaMisura::metrica();
    s.venue.flagSospeso = true;
    s.venue.floorLunghezza = 80;
    s.venue.floorAltezza = 2;
    s.venue.coperturaInizio = 6;
    s.venue.coperturaFine = 60;
    s.venue.pl1Attivo = true;
    s.venue.pl1Distanza = 40;
    s.venue.pl1Lunghezza = 15;
    s.venue.pl1Elevazione = 5;
    s.venue.pl1Altezza = 4;
    s.venue.puntoSospMax = 14;
    s.venue.codiceModello = modello;
    s.venue.numeroCasse = n;
    s.venue.numeroCassePrec = n;
    s.modello = {-8, 11, 29.17, 0.75};
    // The J algorithm is on for every model except Mzr502.
    s.mira.algJAttivo = s.venue.codiceModello != catalogo::Mzr502;
    for (int r = 1; r <= 16; ++r)
        for (int k = 1; k <= 3; ++k)
            s.tabelle.configAttiva.tabellaJ[r][k] = r == 1 ? 0 : 1 + (r - 1) * k / 8;
    s.tabelle.configAttiva.angoloDispersione = 5;
    return s;
}

void BM_CalcolaArray(benchmark::State &st)
{
    static const catalogo::CodiceModello modelli[] = {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502,
                                                     catalogo::Kar705};
    const ProjectState base = sala(modelli[st.range(0)], int(st.range(1)));
    ProjectState s = base;
    mira::PaginaMira p;
    for (auto _ : st) {
        // The coverage end is restored from `base` before each call, so every iteration starts
        // from the same venue.
        s.venue.coperturaFine = base.venue.coperturaFine;
        mira::EsitoCalcolo e = mira::calcolaArray(s, p);
        auto righe = mira::righeColonna(s);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(righe);
    }
    // One untimed extra run checks the count: if it is rejected, the timings never reached the
    // splay algorithm and the run reports an error.
    if (mira::calcolaArray(s, p).conteggioRifiutato)
        st.SkipWithError("count rejected: the benchmark would not measure the splays");
}

} // namespace

// Four models by two counts gives eight runs; the model argument indexes `modelli`.
BENCHMARK(BM_CalcolaArray)->ArgsProduct({{0, 1, 2, 3}, {16, 20}})->ArgNames({"model", "N"});
BENCHMARK_MAIN();
