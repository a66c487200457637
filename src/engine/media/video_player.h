#pragma once

#include <functional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/media/playback.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Plays a video in its rectangle. Once there is a picture it covers the widget's own children, which makes
/// them the place for a loader; later siblings stay above it. Off stage the video waits, silently. While it
/// plays, its pictures set the pace of drawing (see `Stage::startPacing`).
/// `Playback` tells what the commands do, and what becomes of a stream that fails. Times are in seconds.
class VideoPlayer : public Widget {
public:
    using Event = PlaybackEvent;
    using Listener = std::function<void(VideoPlayer* sender, Event event)>;

    static VideoPlayer* create() { return make<VideoPlayer>(); }

    VideoPlayer();
    ~VideoPlayer() override;

    /// Setting a source neither plays nor fires an event. The last picture stays until there is a new one.
    /// What `MediaSource` refuses plays nothing.
    void setURL(const std::string& url);
    void setFileName(const std::string& path);

    /// Replaces the former listener. `pause`, `stop`, and `play` on a started stream call it before they
    /// return.
    void addEventListener(Listener listener) { listener_ = std::move(listener); }

    void play();
    void pause();
    void resume();
    void stop();
    void seekTo(double seconds) { playback_.seekTo(seconds); }

    /// Outlasts a change of source.
    void setSpeed(double factor) { playback_.setSpeed(factor); }
    float getSpeed() const { return static_cast<float>(playback_.speed()); }

    /// False until the stream has really started.
    bool isPlaying() const { return playback_.isPlaying(); }
    /// 0 until it is known.
    float duration() const { return static_cast<float>(playback_.duration()); }
    float currentTime() const { return static_cast<float>(playback_.position()); }
    float playableDuration() const { return static_cast<float>(playback_.playableDuration()); }

    /// Fits the picture into the rectangle, centred, instead of stretching it.
    void setKeepAspectRatio(bool keeps) { change(keepsAspectRatio_, keeps); }

    /// An upper video is drawn above the whole scene instead of at its place in it. False by default.
    void setUpper(bool isUpper);

protected:
    void onEnter() override;
    void onExit() override;
    void paint(Painter& painter, const Transform& transform) const override;

private:
    void report(Event event);
    void showNewFrame();
    void updatePacing();
    Rect pictureRect() const;

    Listener listener_;
    Playback playback_;
    RefPtr<Texture> picture_;
    bool keepsAspectRatio_ = false;
    bool isPacing_ = false;
};

}  // namespace engine
