// Large pixel buffers with every page mapped in one call. Touched page by page, the
// 3 MB of a window image cost several milliseconds on a virtual machine, which the
// start-up and every first drawing would notice.
#pragma once

#include <cstddef>
#include <new>

namespace platform {

void* allocate_prefaulted(std::size_t bytes);  // throws std::bad_alloc
void free_prefaulted(void* p, std::size_t bytes);
// Maps the pages of memory someone else allocated (the window's pixels); a kernel
// that cannot leaves them to be mapped when touched.
void prefault(void* p, std::size_t bytes);

template <class T>
struct PrefaultedAllocator {
    using value_type = T;
    PrefaultedAllocator() = default;
    template <class U>
    PrefaultedAllocator(const PrefaultedAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(allocate_prefaulted(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { free_prefaulted(p, n * sizeof(T)); }
    friend bool operator==(const PrefaultedAllocator&, const PrefaultedAllocator&) { return true; }
};

}  // namespace platform
