#include "platform/prefaulted.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

// Below this, the allocator's own pages are usually mapped already.
constexpr std::size_t large = 256 * 1024;

}  // namespace

void* allocate_prefaulted(std::size_t bytes) {
    if (bytes < large) return ::operator new(bytes);
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

void free_prefaulted(void* p, std::size_t bytes) {
    if (!p) return;
    if (bytes < large) {
        ::operator delete(p);
        return;
    }
    munmap(p, bytes);
}

void prefault(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(p) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(p) + bytes;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

}  // namespace platform
