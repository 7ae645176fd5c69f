#pragma once
// Where the kernel's first touch of a page is slow (a virtual machine can
// take some ten microseconds a page), painting a window spends tens of
// milliseconds only on faulting in fresh memory for its pictures. The main
// window is built and painted once out of sight while the splash counts
// down; keeping what that frees for reuse lets the paint on screen find its
// memory already touched.

namespace qlx {

// From now on, freed memory stays with the allocator for reuse instead of
// going back to the kernel, and blocks up to 32 MB (a window's picture) come
// from that reusable heap. Does nothing where the allocator offers no such
// tuning.
void keepFreedHeap();

} // namespace qlx
