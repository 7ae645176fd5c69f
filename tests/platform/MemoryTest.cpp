#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <sys/resource.h>

namespace {

[[maybe_unused]] long minorFaults()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

} // namespace

// What start-up allocates after the reserve, small blocks and pictures of a
// few hundred kilobytes alike, finds its pages already touched.
TEST(StartupHeap, LaterAllocationsReuseTheReservedPages)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator in use is not the C library's";
#else
    qlx::reserveStartupHeap(16);
    qlx::reserveStartupHeap(16); // a second call reserves nothing more

    const long before = minorFaults();
    std::vector<void *> blocks;
    size_t total = 0;
    for (size_t size : {size_t(200), size_t(4096), size_t(600 * 1024), size_t(64)}) {
        for (int i = 0; i < 8 && total < (size_t(8) << 20); ++i) {
            void *p = std::malloc(size);
            ASSERT_NE(p, nullptr);
            std::memset(p, 1, size);
            blocks.push_back(p);
            total += size;
        }
    }
    const long faults = minorFaults() - before;
    for (void *p : blocks)
        std::free(p);
    // Without the reserve these ~5 MB would fault in over a thousand pages.
    EXPECT_LT(faults, 100) << total << " bytes";
#endif
}
