#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/media/media_source.h"

namespace engine {

enum class MediaEvent {
    /// Enough has arrived to play. Comes once, paused or not.
    Ready,
    /// `frame` has another picture.
    NewFrame,
    /// Played to its end, where it stays until the next seek.
    Ended,
    /// Could not be opened, or broke off. Nothing follows.
    Failed,
};

/// Four bytes to a pixel (red, green, blue, 255), top row first, no padding.
struct VideoFrame {
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
};

struct MediaRequest {
    MediaSource source;
    bool wantsPicture = true;
    double startSeconds = 0;
    /// Runs on the UI thread, never inside a call of the player, which it may destroy.
    std::function<void(MediaEvent)> listener;
};

/// One stream, from opening to destruction; it starts out paused. It is used on the UI thread, and nothing
/// in it waits for the network. Times are in seconds.
class MediaPlayer {
public:
    using Factory = std::function<std::unique_ptr<MediaPlayer>(MediaRequest)>;

    static std::unique_ptr<MediaPlayer> open(MediaRequest request);

    /// Replaces what `open` makes; an empty factory restores libmpv.
    static void setFactory(Factory factory);

    virtual ~MediaPlayer() = default;

    virtual void setPaused(bool paused) = 0;
    /// Exact. The position reads as the target from now on.
    virtual void seek(double seconds) = 0;
    /// The pitch is kept.
    virtual void setSpeed(double factor) = 0;

    virtual double position() const = 0;
    /// 0 until it is known.
    virtual double duration() const = 0;
    /// Up to where the stream has arrived.
    virtual double playableDuration() const = 0;

    /// The latest picture, without pixels before the first. They are valid until the next call.
    virtual VideoFrame frame() = 0;
};

}  // namespace engine
