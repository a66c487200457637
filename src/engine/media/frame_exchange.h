#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/media/media_player.h"

namespace engine {

/// Hands pictures from one drawing thread to the UI thread. With three buffers neither waits for the other
/// and nothing is copied; a picture that the UI thread was too slow for is skipped.
class FrameExchange {
public:
    static constexpr int kBytesPerPixel = 4;

    /// For the drawing thread: room for the next picture, and its release.
    std::uint8_t* beginFrame(int width, int height);
    void publishFrame();

    /// How many pictures have been published.
    unsigned count() const { return count_; }

    /// For the UI thread. The pixels are valid until the next call.
    VideoFrame latest();

private:
    /// Colour conversion is fastest into memory aligned like this.
    struct alignas(64) Block {
        std::array<std::uint8_t, 64> bytes;
    };

    struct Buffer {
        int width = 0;
        int height = 0;
        std::vector<Block> blocks;

        std::uint8_t* pixels() { return reinterpret_cast<std::uint8_t*>(blocks.data()); }
    };

    Buffer drawn_;
    Buffer shown_;
    std::mutex mutex_;  // guards the next two
    Buffer waiting_;
    bool isWaitingNew_ = false;
    std::atomic<unsigned> count_ = 0;
};

}  // namespace engine
