/*
 * Maps and unmaps whole anonymous pages for `PixelAllocator`'s large blocks.
 */
#include "engine/graphics/pixel_allocator.h"

#include <sys/mman.h>

#include "engine/base/color.h"

namespace engine {

template <typename T>
void* PixelAllocator<T>::mapPages(std::size_t bytes) {
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return pages;
}

template <typename T>
void PixelAllocator<T>::unmapPages(void* pages, std::size_t bytes) {
    munmap(pages, bytes);
}

// The page functions are defined only here, so each further pixel type needs its own line.
template class PixelAllocator<Color4B>;

}  // namespace engine
