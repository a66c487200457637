#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

/// Gives pictures' pixels of `kMappedBytes` or more pages of their own, which go back to the system as soon
/// as they are freed. From the allocator's heap, megabytes freed on one thread but made on another would stay
/// with the process among smaller blocks that are still in use, long after the picture is gone.
template <typename T>
class PixelAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kMappedBytes = std::size_t{128} << 10;

    PixelAllocator() = default;
    template <typename Other>
    explicit PixelAllocator(const PixelAllocator<Other>& /*other*/) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= kMappedBytes ? mapPages(bytes) : std::allocator<T>().allocate(count));
    }

    void deallocate(T* pixels, std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= kMappedBytes) {
            unmapPages(pixels, bytes);
        } else {
            std::allocator<T>().deallocate(pixels, count);
        }
    }

    template <typename Other>
    bool operator==(const PixelAllocator<Other>& /*other*/) const {
        return true;
    }

private:
    /// Throws std::bad_alloc as `new` does.
    static void* mapPages(std::size_t bytes);
    static void unmapPages(void* pages, std::size_t bytes);
};

}  // namespace engine
