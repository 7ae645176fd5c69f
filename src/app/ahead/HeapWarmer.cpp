#include "app/ahead/HeapWarmer.h"

#include <cstdlib> // defines __GLIBC__ where it applies
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

namespace qlx {

void keepFreedHeap()
{
#if defined(__GLIBC__)
    // Above the mapping threshold every block is a mapping of its own,
    // returned to the kernel when freed and faulted in afresh when asked for
    // again. (The allocator takes no mapping threshold above 32 MB.)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

HeapWarmer::HeapWarmer(std::size_t bytes)
{
    // Without the allocator keeping what is freed, the block would go back to
    // the kernel as soon as it is given back.
    keepFreedHeap();
    // Taken here, on the caller's thread, so it comes from the caller's heap:
    // the one the pages are built from.
    auto *block = static_cast<volatile char *>(std::malloc(bytes));
    if (!block) {
        m_done.store(true, std::memory_order_release);
        return;
    }
    m_thread = std::thread([this, block, bytes] {
        const long page = sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096;
        // Asked every 64 pages: a stop waits at most some hundreds of microseconds.
        for (std::size_t i = 0, n = 0; i < bytes; i += std::size_t(page), ++n) {
            if (n % 64 == 0 && m_stop.load(std::memory_order_relaxed))
                break;
            block[i] = 0;
        }
        std::free(const_cast<char *>(block));
        m_done.store(true, std::memory_order_release);
    });
}

HeapWarmer::~HeapWarmer()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace qlx
