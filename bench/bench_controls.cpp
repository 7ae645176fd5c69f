// One Draw of the largest venue section the program feeds: a 150 m floor,
// both planes, 20 cabinets under 4 flown subwoofers, level colouring on,
// on a maximised page's control. The host's BackColor write is included.
#include "controls/Venue.h"

#include <benchmark/benchmark.h>

using namespace qlx;

namespace {

// Sets every property the control draws from; `spl` switches level colouring, and the other values
// are fixed.
void feedLargest(Venue &v, bool spl)
{
    v.setProperty("SPLdrawOFF", false);
    v.setProperty("fattFTm", 1.0);
    v.setProperty("ArrSusp", true);
    v.setProperty("ArrModel", 4);
    v.setProperty("Lenght1", 150.0f);
    v.setProperty("Height1", 3.0f);
    v.setProperty("Elev1", 0.1f);
    v.setProperty("Dist2", 60.0f);
    v.setProperty("Lenght2", 40.0f);
    v.setProperty("Height2", 12.0f);
    v.setProperty("Elev2", 6.0f);
    v.setProperty("Dist3", 100.0f);
    v.setProperty("Lenght3", 50.0f);
    v.setProperty("Height3", 15.0f);
    v.setProperty("Elev3", 12.0f);
    v.setProperty("CDist", 5.0f);
    v.setProperty("CLenght", 55.0f);
    v.setProperty("NCluster", 20);
    v.setProperty("nSub", 4.0f);
    v.setProperty("HCs", 24.0);
    v.setProperty("HCe", 14.0);
    v.setProperty("ClusterType", QStringLiteral("Flown"));
    v.setProperty("S10freeN", 4);
    v.setProperty("SUBfreeType", QStringLiteral("KAB409-A"));
    v.setProperty("LongField", 60.0f);
    v.setProperty("SPL", spl);
    v.setProperty("MaxdB", 140);
    v.setProperty("c2", 3.0f);
    v.setProperty("c3", 16.0f);
    v.setProperty("LRX", 5.0f);
    v.setProperty("LRY", 0.2f);
    v.setProperty("HRX", 140.0f);
    v.setProperty("HRY", 26.0f);
    v.setProperty("UM", QStringLiteral("[m]"));
    // Each Idx is written before its Angle: the first six cabinets (k = 0 to 5) get 2 degrees, and
    // from k = 6 each gets 1.5 more, up to 2 + 18 × 1.5 = 29 at k = 23.
    float t = 2;
    for (int k = 0; k < 24; ++k) {
        v.setProperty("Idx", k);
        v.setProperty("Angle", t);
        t += k > 4 ? 1.5f : 0.0f;
    }
}

void BM_VenueDrawLargest(benchmark::State &state)
{
    Venue v;
    v.resize(1400, 820);
    feedLargest(v, state.range(0) != 0);
    for (auto _ : state) {
        // The BackColor write sits inside the timed loop, so its cost counts in each Draw.
        v.setProperty("BackColor", 0xFFFFFF);
        v.Draw();
        // Reading the drawn image's bits keeps the Draw's result in use.
        benchmark::DoNotOptimize(v.scoreboard()->image().constBits());
    }
}
// Arg 1 measures with level colouring and Arg 0 without it.
BENCHMARK(BM_VenueDrawLargest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
