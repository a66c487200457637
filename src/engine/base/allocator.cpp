#include "engine/base/allocator.h"

#include <algorithm>
#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

/// Some tenths of a millisecond of the system's time each.
constexpr std::uintptr_t kPieceBytes = std::uintptr_t{2} << 20;

}  // namespace

void giveBackFreedMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes over the library's, whose arenas are then never made.
    malloc_trim(0);
#endif
}

void emptyPages(void* block, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + bytes) / page * page;
    for (std::uintptr_t piece = first; piece < end; piece += kPieceBytes) {
        madvise(reinterpret_cast<void*>(piece), std::min(kPieceBytes, end - piece), MADV_DONTNEED);
    }
}

}  // namespace engine
