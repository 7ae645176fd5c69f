#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#include <sys/resource.h>

namespace {

[[maybe_unused]] long minorFaults()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

// Allocates and touches what a window's paint asks for: small blocks and
// pictures of a few hundred kilobytes to a few megabytes.
[[maybe_unused]] std::vector<void *> touchBlocks()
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

// Fresh pages the kernel gives while those blocks are touched (and freed).
[[maybe_unused]] long faultsTouchingBlocks()
{
    const long before = minorFaults();
    const std::vector<void *> blocks = touchBlocks();
    const long faults = minorFaults() - before;
    for (void *p : blocks)
        std::free(p);
    return faults;
}

} // namespace

// What a paint frees, pictures included, the next paint finds already touched.
TEST(StartupHeap, FreedPicturesAreReusedWithoutFreshPages)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator in use is not the C library's";
#else
    qlx::keepFreedHeap();
    for (void *p : touchBlocks())
        std::free(p);
    // Fresh pages for these ~15 MB would be nearly four thousand faults.
    EXPECT_LT(faultsTouchingBlocks(), 100);
#endif
}

// What the warmer touched on its own thread and gave back, the pages built
// afterwards on this thread get without fresh pages.
TEST(StartupHeap, WarmedHeapServesLaterBlocksWithoutFreshPages)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator in use is not the C library's";
#else
    {
        qlx::HeapWarmer warmer(24u << 20);
        while (!warmer.done())
            std::this_thread::yield();
    }
    // Fresh pages for these ~15 MB would be nearly four thousand faults.
    EXPECT_LT(faultsTouchingBlocks(), 100);
#endif
}
