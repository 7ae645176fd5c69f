// One full flown rigging run (chain forces, checks, pick loads) for 16
// cabinets of every model, and one stacked stability test.
#include "mechanics/RiggingEngine.h"

#include <benchmark/benchmark.h>

using namespace qlx;

namespace {

void BM_CalcolaRigging(benchmark::State &st)
{
    // The benchmark argument indexes these four models, and DenseRange(0, 3) below runs one
    // benchmark per entry, so the range and the table must stay the same length.
    static const catalogo::CodiceModello modelli[] = {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502,
                                                     catalogo::Kar705};
    rig::IngressoRigging in;
    in.codiceModello = modelli[st.range(0)];
    in.numeroCasse = 16;
    in.flag1PP = false;
    in.angoloTop = -4;
    // Integer division: rows 2 to 16 get 0, 1, 1, 1, 2, and so on, up to 5 for rows 15 and 16.
    for (int i = 2; i <= 16; ++i)
        in.splay[i] = i / 3;
    // One TestMeccanico serves every run, and DoNotOptimize on it keeps its use by calcolaRigging
    // alive.
    TestMeccanico t;
    for (auto _ : st) {
        rig::EsitoRigging e = rig::calcolaRigging(t, in);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_CalcolaRigging)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_StabilitaStack(benchmark::State &st)
{
    // Eight cabinets on two subs are set once, so each iteration only repeats the stability check.
    rig::IngressoStack in;
    in.codiceModello = catalogo::Kar703;
    in.numeroCasse = 8;
    in.tipoSubStack = catalogo::Kab408;
    in.numSubStack = 2;
    for (auto _ : st) {
        rig::EsitoStack e = rig::verificaStabilitaStack(in);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_StabilitaStack)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
