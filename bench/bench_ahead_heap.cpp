// What the heap kept and warmed ahead of need (src/app/ahead/HeapWarmer.h)
// saves: the fresh pages the kernel gives while a window's worth of blocks
// (small ones and pictures of a few hundred kilobytes to a few megabytes,
// ~15 MB, nearly four thousand pages if all were fresh) is touched, after a
// paint freed the same, and after the warmer touched memory on its own
// thread and gave it back. Counter: fresh_pages (fewer than 100 is the aim).
#include "app/ahead/HeapWarmer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#include <sys/resource.h>

namespace {

long minorFaults()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

std::vector<void *> touchBlocks()
{
    std::vector<void *> blocks;
    for (size_t size : {size_t(200), size_t(4096), size_t(600 * 1024), size_t(3 << 20), size_t(64)})
        for (int i = 0; i < 4; ++i) {
            void *p = std::malloc(size);
            std::memset(p, 1, size);
            blocks.push_back(p);
        }
    return blocks;
}

long faultsTouchingBlocks()
{
    const long before = minorFaults();
    const std::vector<void *> blocks = touchBlocks();
    const long faults = minorFaults() - before;
    for (void *p : blocks)
        std::free(p);
    return faults;
}

// What a paint frees, pictures included, the next paint finds already touched.
void BM_FreedPicturesReused(benchmark::State &state)
{
    qlx::keepFreedHeap();
    for (auto _ : state) {
        for (void *p : touchBlocks())
            std::free(p);
        state.counters["fresh_pages"] = double(faultsTouchingBlocks());
    }
}
BENCHMARK(BM_FreedPicturesReused)->Iterations(1);

// What the warmer touched on its own thread and gave back, blocks taken
// afterwards on this thread get without fresh pages.
void BM_WarmedHeapServesLaterBlocks(benchmark::State &state)
{
    for (auto _ : state) {
        {
            qlx::HeapWarmer warmer(24u << 20);
            while (!warmer.done())
                std::this_thread::yield();
        }
        state.counters["fresh_pages"] = double(faultsTouchingBlocks());
    }
}
BENCHMARK(BM_WarmedHeapServesLaterBlocks)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
