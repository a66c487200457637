#include "engine/base/allocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

/// Some tenths of a millisecond of the system's time each.
constexpr std::size_t kPieceBytes = std::size_t{2} << 20;

}  // namespace

void keepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
}

void giveBackFreedMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes over the library's, whose arenas are then never made.
    malloc_trim(0);
#endif
}

void emptyPages(void* block, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* start = static_cast<std::byte*>(block);
    const std::size_t lead = (page - reinterpret_cast<std::uintptr_t>(start) % page) % page;
    if (bytes <= lead) {
        return;
    }
    std::byte* const first = start + lead;
    const std::size_t whole = (bytes - lead) / page * page;
    for (std::size_t done = 0; done < whole; done += kPieceBytes) {
        madvise(first + done, std::min(kPieceBytes, whole - done), MADV_DONTNEED);
    }
}

}  // namespace engine
