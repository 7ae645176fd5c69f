// The processor page's computation for 20 cabinets and both audience planes:
// angles to front-face chain, throw distances and every cabinet's presets.
// Target: under 20 microseconds per run.
#include "presets/CabinetGeometry.h"
#include "presets/PresetClasses.h"

#include <benchmark/benchmark.h>

using namespace qlx;

namespace {

// The venue (20 flown cabinets, both planes active) and the angle rows are set once before the
// loop, so only the computation is timed.
void BM_PosizioniDistanzeClassi(benchmark::State &st)
{
    ProjectState s;
    DatiVenue &v = s.venue;
    v.numeroCasse = 20;
    v.flagSospeso = true;
    v.codiceModello = catalogo::Kar705;
    v.altezzaSospensione = 16.0;
    v.floorLunghezza = 80.0;
    v.pl1Attivo = true;
    v.pl1Distanza = 30.0;
    v.pl1Elevazione = 4.0;
    v.pl1Lunghezza = 15.0;
    v.pl1Altezza = 5.0;
    v.pl2Attivo = true;
    v.pl2Distanza = 45.0;
    v.pl2Elevazione = 9.0;
    v.pl2Lunghezza = 15.0;
    v.pl2Altezza = 6.0;
    geo::RigheAngoli righe;
    // Row 1 holds the top angle, -1; rows 2 to 20 get 0.5 × i, so row 2 gives 1.0 and row 20 gives
    // 10.0.
    righe.calcolati[1] = -1.0;
    for (int i = 2; i <= 20; ++i)
        righe.calcolati[i] = 0.5 * i;
    for (auto _ : st) {
        auto ang = geo::caricaAngoliDEF(righe, v);
        // The angles are written into the geometry before the next two calls, which read
        // s.geometria, so those calls see this run's angles.
        s.geometria.angoliCasse = *ang;
        auto pos = geo::coordinate_cabs_centro(s.geometria, v);
        auto msg = geo::distanza_cabs(s.geometria, v);
        auto in = preset::ingressi(s, true);
        auto righeGriglia = preset::tabellaGridP(in, s.geometria);
        // DoNotOptimize keeps these results alive so the compiler cannot drop the calls that
        // produce them.
        benchmark::DoNotOptimize(pos);
        benchmark::DoNotOptimize(msg);
        benchmark::DoNotOptimize(righeGriglia);
    }
}
BENCHMARK(BM_PosizioniDistanzeClassi)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
