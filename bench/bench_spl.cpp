// Worst case of one prediction run: 16 flown boxes of 15 point sources, a
// 150 m floor and two 60 m balconies, seven bands.
#include "spl/SplPrediction.h"
#include "spl/SplFixture.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace qlx::spl;
using qlx::test::sumInputOf;
using qlx::test::usualConditions;

namespace {

ParametriSPL benchData()
{
    ParametriSPL d;
    for (int c = 0; c < 3; ++c) {
        d.boxData[0][c] = c == 0 ? 0.42 : 0.29;
        d.boxData[1][c] = c == 0 ? 0.40 : 0.27;
        d.boxData[3][c] = 139;
    }
    d.soundSpeed = 343.2;
    d.piValue = 3.14159265358979;
    d.eValue = 2.71828182845905;
    d.bandFreq = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
    d.splIniLoaded = true;
    return d;
}

SplInputs worstCase()
{
    SplInputs in;
    in.lines[0] = {1.0, 0, 0, 150, 3};
    in.lines[1] = {1.0, 40, 6, 100, 12};
    in.lines[2] = {1.0, 60, 14, 120, 22};
    in.Flyon = 1;
    in.TopBoxSplayAngle = -1;
    in.TopClusterHeight = 18;
    usualConditions(in);
    for (int i = 0; i < 16; ++i) {
        in.boxType << QStringLiteral("703");
        in.relativeBoxInclination << (i == 0 ? 0.0 : i < 8 ? 1.0 : 2.0 + (i - 8) * 0.5);
    }
    return in;
}

void BM_PredictionWorstCase(benchmark::State &state)
{
    const ParametriSPL d = benchData();
    const SplInputs in = worstCase();
    for (auto _ : state) {
        SplResult r = predictSPL(in, d);
        benchmark::DoNotOptimize(r.combinedSPL.data());
    }
    const SplResult r = predictSPL(in, d);
    state.counters["sources"] = double(r.sourceX.size());
    state.counters["points"] = double(r.columns());
}
BENCHMARK(BM_PredictionWorstCase)->Unit(benchmark::kMillisecond);

void BM_CoherentSumFast(benchmark::State &state)
{
    const ParametriSPL d = benchData();
    const SumInput s = sumInputOf(predictSPL(worstCase(), d), d);
    for (auto _ : state) {
        auto out = coherentBandSPL(s);
        benchmark::DoNotOptimize(out[0].data());
    }
}
BENCHMARK(BM_CoherentSumFast)->Unit(benchmark::kMillisecond);

// The kernel of a narrower processor than this one (the widest it offers
// when it has none wider).
void coherentSumOn(benchmark::State &state, SumKernel widest)
{
    const ParametriSPL d = benchData();
    const SumInput s = sumInputOf(predictSPL(worstCase(), d), d);
    useWidestSumKernel(widest);
    for (auto _ : state) {
        auto out = coherentBandSPL(s);
        benchmark::DoNotOptimize(out[0].data());
    }
    useWidestSumKernel(SumKernel::Widest);
}
BENCHMARK_CAPTURE(coherentSumOn, Avx2, SumKernel::Avx2)->Unit(benchmark::kMillisecond);
// The kernel processors without AVX2 and FMA run.
BENCHMARK_CAPTURE(coherentSumOn, Portable, SumKernel::Portable)->Unit(benchmark::kMillisecond);

// The plain per-term loop: one power of ten and six sines or cosines a term.
void BM_CoherentSumReference(benchmark::State &state)
{
    const ParametriSPL d = benchData();
    const SumInput s = sumInputOf(predictSPL(worstCase(), d), d);
    for (auto _ : state) {
        auto out = coherentBandSPLReference(s);
        benchmark::DoNotOptimize(out[0].data());
    }
}
BENCHMARK(BM_CoherentSumReference)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
