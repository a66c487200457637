#include "engine/base/allocator.h"

#include <algorithm>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

/// Some tenths of a millisecond of the system's time each.
constexpr std::size_t kPieceBytes = std::size_t{2} << 20;

std::size_t wholePages(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

}  // namespace

void giveBackFreedMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes over the library's, whose arenas are then never made.
    malloc_trim(0);
#endif
}

void* allocateLarge(std::size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return block;
}

void freeLarge(void* block, std::size_t bytes) {
    // Emptying pages holds the memory map only for reading, which keeps no other thread waiting, and a piece
    // at a time holds it briefly for a thread that would change the map. What is left to unmap then is bare.
    auto* start = static_cast<std::byte*>(block);
    const std::size_t whole = wholePages(bytes);
    for (std::size_t done = 0; done < whole; done += kPieceBytes) {
        madvise(start + done, std::min(kPieceBytes, whole - done), MADV_DONTNEED);
    }
    munmap(start, whole);
}

}  // namespace engine
