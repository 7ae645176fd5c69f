#include "platform/Memory.h"

#include <cstdlib> // defines __GLIBC__ where it applies
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

} // namespace qlx
