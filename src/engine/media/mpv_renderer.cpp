/*
 * Draws an mpv core's video as RGBA pictures into memory, on one drawing thread. The update
 * callback and the size setter only change state under the mutex and wake that thread. It then
 * asks mpv whether a frame is due, draws it into the buffer from `FrameExchange`, publishes it and
 * calls `onFrame_`. Nothing is drawn until a size has been set.
 */
#include "engine/media/mpv_renderer.h"

#include <algorithm>
#include <utility>

#include <mpv/render.h>

#include "engine/base/geometry.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// Larger videos are scaled down, so that any graphics driver can hold them.
constexpr double kLongestSide = 2048;

}  // namespace

MpvRenderer::MpvRenderer(mpv_handle* mpv, FrameExchange& frames, std::function<void()> onFrame)
    : frames_(frames), onFrame_(std::move(onFrame)) {
    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {}};
    if (const int error = mpv_render_context_create(&context_, mpv, parameters); error < 0) {
        logWarning("media: mpv has no software renderer: %s", mpv_error_string(error));
        return;
    }
    mpv_render_context_set_update_callback(context_, &MpvRenderer::wake, this);
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

MpvRenderer::~MpvRenderer() {
    // Assigning an empty jthread requests a stop and joins. That has to come first, because `run`
    // uses the context until it returns.
    thread_ = {};
    mpv_render_context_free(context_);
}

void MpvRenderer::setVideoSize(double width, double height) {
    if (width < 1 || height < 1) {
        return;
    }
    // A 4096 by 2160 video gets the scale 0.5 and is drawn at 2048 by 1080; smaller ones keep
    // their size. The lower bound of 1 keeps a very flat video from losing a side.
    const double scale = std::min(1.0, kLongestSide / std::max(width, height));
    const std::scoped_lock lock(mutex_);
    size_ = {std::max(1, truncateToInt(width * scale)), std::max(1, truncateToInt(height * scale))};
    woken_.notify_one();
}

void MpvRenderer::wake(void* renderer) {
    auto& self = *static_cast<MpvRenderer*>(renderer);
    const std::scoped_lock lock(self.mutex_);
    self.hasUpdate_ = true;
    self.woken_.notify_one();
}

void MpvRenderer::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop the wait still returns the value of the predicate, which can be true, so the stop
    // is tested again.
    while (woken_.wait(lock, stop, [this] { return hasUpdate_ && size_ != PixelSize{}; }) &&
           !stop.stop_requested()) {
        // Cleared before mpv is asked, so an update that comes in during the drawing sets it again
        // and leads to another round.
        hasUpdate_ = false;
        const PixelSize size = size_;
        // `wake` takes the same mutex, so holding it here would make mpv's callback wait for a
        // whole drawing.
        lock.unlock();
        if (mpv_render_context_update(context_) & MPV_RENDER_UPDATE_FRAME) {
            draw(size);
        }
        lock.lock();
    }
}

void MpvRenderer::draw(PixelSize size) {
    // Read before rendering, which uses up the frame. Without the present flag there was no
    // picture to draw, and the buffer is not published.
    mpv_render_frame_info next{};
    mpv_render_context_get_info(context_, {MPV_RENDER_PARAM_NEXT_FRAME_INFO, &next});
    char format[] = "rgba";
    std::size_t stride = static_cast<std::size_t>(size[0]) * FrameExchange::kBytesPerPixel;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SW_SIZE, size.data()},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, frames_.beginFrame(size[0], size[1])},
                                     {}};
    if (mpv_render_context_render(context_, parameters) >= 0 &&
        (next.flags & MPV_RENDER_FRAME_INFO_PRESENT)) {
        frames_.publishFrame();
        onFrame_();
    }
}

}  // namespace engine
