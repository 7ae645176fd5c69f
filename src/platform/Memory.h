#pragma once
// Memory the program's start-up will need, made ready while the splash
// counts down.
//
// Where the kernel's first touch of a page is slow (a virtual machine can
// take some ten microseconds a page), building and painting the main window
// spends tens of milliseconds only on faulting in fresh heap. Reserving that
// heap in advance, and keeping what is freed for reuse rather than handing
// it back, moves this cost into the splash's idle seconds.

namespace qlx {

// Touches `megabytes` of heap once and leaves it to the allocator's free
// list; freed memory is kept for reuse from then on. Safe to call more than
// once: only the first call reserves. Does nothing where the allocator
// offers no such tuning.
// Reserves of more than 16 MB may be handed back to the kernel when freed.
void reserveStartupHeap(int megabytes = 16);

} // namespace qlx
