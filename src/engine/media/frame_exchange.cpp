/*
 * Passes pictures between the threads by swapping whole buffers: one is drawn, one waits and one
 * is shown, and only the swaps hold the lock.
 */
#include "engine/media/frame_exchange.h"

#include <utility>

namespace engine {

std::uint8_t* FrameExchange::beginFrame(int width, int height) {
    drawn_.width = width;
    drawn_.height = height;
    // Ten by ten pixels take 400 / 64 + 1 = 7 blocks; the extra one covers the remainder.
    drawn_.blocks.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel / sizeof(Block) + 1);
    return drawn_.pixels();
}

void FrameExchange::publishFrame() {
    const std::scoped_lock lock(mutex_);
    std::swap(drawn_, waiting_);
    isWaitingNew_ = true;
    ++count_;
}

VideoFrame FrameExchange::latest() {
    const std::scoped_lock lock(mutex_);
    if (std::exchange(isWaitingNew_, false)) {
        std::swap(shown_, waiting_);
    }
    return {shown_.width, shown_.height, shown_.pixels()};
}

}  // namespace engine
