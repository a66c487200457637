#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/media/frame_exchange.h"

struct mpv_handle;
struct mpv_render_context;

namespace engine {

/// Draws the pictures of an mpv core into memory as they fall due. It has a thread to itself because mpv
/// forbids the drawing thread to make any other call. It must be destroyed before the core.
class MpvRenderer {
public:
    /// `onFrame` runs on the drawing thread, after each picture has been published.
    MpvRenderer(mpv_handle* mpv, FrameExchange& frames, std::function<void()> onFrame);
    ~MpvRenderer();

    /// Pictures are drawn at the video's own size, the cheapest; scaling is left to the texture.
    void setVideoSize(double width, double height);

private:
    using PixelSize = std::array<int, 2>;

    static void wake(void* renderer);
    void run(const std::stop_token& stop);
    void draw(PixelSize size);

    FrameExchange& frames_;
    std::function<void()> onFrame_;
    mpv_render_context* context_ = nullptr;

    std::mutex mutex_;  // guards the next three
    std::condition_variable_any woken_;
    bool hasUpdate_ = false;
    PixelSize size_{};

    std::jthread thread_;
};

}  // namespace engine
