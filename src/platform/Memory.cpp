#include "platform/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qlx {

void reserveStartupHeap(int megabytes)
{
#if defined(__GLIBC__)
    static bool done = false;
    if (done || megabytes <= 0)
        return;
    done = true;
    const size_t bytes = size_t(megabytes) << 20;
    // Blocks of this size come from the heap rather than from a mapping of
    // their own, and a free top of heap is kept: otherwise the reserve, and
    // every large picture freed later, would go straight back to the kernel.
    // (The allocator takes no mapping threshold above 32 MB.)
    mallopt(M_MMAP_THRESHOLD, int(std::min(bytes * 2, size_t(32) << 20)));
    mallopt(M_TRIM_THRESHOLD, int(std::min(bytes * 4, size_t(1) << 30)));
    if (void *p = std::malloc(bytes)) {
        // Not a plain memset: a store the free makes dead may be dropped.
        explicit_bzero(p, bytes);
        std::free(p);
    }
#else
    (void)megabytes;
#endif
}

} // namespace qlx
