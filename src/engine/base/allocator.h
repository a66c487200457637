#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Hands the memory that was freed back to the system, from every thread's arena; any thread may call it, and
/// it takes some milliseconds. The allocator keeps what a thread frees, and the pixels of a large picture,
/// tens of megabytes, would stay with the process long after the picture is gone.
void giveBackFreedMemory();

/// A block of `bytes` straight from the system, zeroed, for buffers of a megabyte or more. Throws
/// `std::bad_alloc` when there is none.
void* allocateLarge(std::size_t bytes);

/// Gives a block of `allocateLarge` back to the system at once, a piece at a time. While the system takes
/// memory back, every thread of the process that asks it for memory waits: tens of megabytes in one piece
/// would hold up the UI thread for a frame, wherever they are freed.
void freeLarge(void* block, std::size_t bytes);

/// For containers of large buffers, such as a picture's pixels: what is large comes from `allocateLarge`,
/// the rest from the C++ library's allocator.
template <typename T>
class LargeBufferAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

    LargeBufferAllocator() = default;
    template <typename U>
    LargeBufferAllocator(const LargeBufferAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= kLargeBytes ? allocateLarge(bytes) : ::operator new(bytes));
    }

    void deallocate(T* block, std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= kLargeBytes) {
            freeLarge(block, bytes);
        } else {
            ::operator delete(block);
        }
    }

    friend bool operator==(const LargeBufferAllocator&, const LargeBufferAllocator&) { return true; }
};

}  // namespace engine
