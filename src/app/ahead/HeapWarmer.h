#pragma once
// Where the kernel's first touch of a page is slow (a virtual machine can
// take some ten microseconds a page), painting a window spends tens of
// milliseconds only on faulting in fresh memory for its pictures. The main
// window is built and painted once out of sight while the splash counts
// down; keeping what that frees for reuse lets the paint on screen find its
// memory already touched.

#include <atomic>
#include <cstddef>
#include <thread>

namespace qlx {

// From now on, freed memory stays with the allocator for reuse instead of
// going back to the kernel, and blocks up to 32 MB (a window's picture) come
// from that reusable heap. Does nothing where the allocator offers no such
// tuning.
void keepFreedHeap();

// A page's first entry asks for some megabytes of fresh memory (its widgets
// and pictures). This takes that much from the heap now and touches it on a
// thread of its own, off the event loop, then gives it back to the allocator
// (kept, see keepFreedHeap), so the pages built later find it already
// faulted in. Destroying it waits for the thread.
class HeapWarmer {
public:
    explicit HeapWarmer(std::size_t bytes);
    ~HeapWarmer();
    HeapWarmer(const HeapWarmer &) = delete;
    HeapWarmer &operator=(const HeapWarmer &) = delete;

    // Stops touching and gives back at once what was taken: the page faults
    // it takes compete with the user's own work for the processor and the
    // kernel's memory lock.
    void stop() { m_stop.store(true, std::memory_order_relaxed); }

    // The memory is back with the allocator, touched whole or until stopped.
    bool done() const { return m_done.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace qlx
