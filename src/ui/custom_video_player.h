#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/widget.h"
#include "ui/custom_video_player_jni.h"

namespace velunar {

/// The values are the host's.
enum class CustomVideoEvent { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };

/// Keeps a rectangle in the scene for a video view that the host owns and draws, and steers that view.
/// Until it has a source, it passes on neither the commands of playback nor its visibility.
class CustomVideoPlayer : public engine::Widget {
public:
    using EventType = CustomVideoEvent;
    using Listener = std::function<void(CustomVideoPlayer* sender, EventType event)>;

    static CustomVideoPlayer* create() { return engine::make<CustomVideoPlayer>(); }

    CustomVideoPlayer();
    ~CustomVideoPlayer() override;

    void setFileName(const std::string& path) { setSource(Source::FileName, path); }
    void setURL(const std::string& url) { setSource(Source::Url, url); }

    /// Both give whichever was set last.
    const std::string& getFileName() const { return videoSource; }
    const std::string& getURL() const { return videoSource; }

    void play() { sendIfLoaded(CustomVideoPlayerJNI::startVideoJNI); }
    void pause() { sendIfLoaded(CustomVideoPlayerJNI::pauseVideoJNI); }
    void resume() { sendIfLoaded(CustomVideoPlayerJNI::resumeVideoJNI); }
    void stop() { sendIfLoaded(CustomVideoPlayerJNI::stopVideoJNI); }
    void seekTo(float seconds);

    /// As the host last reported.
    bool isPlaying() const { return playing; }

    // In seconds.
    float getDuration() const;
    float getCurrentPlaybackTime() const;
    float getPlayableDuration() const;

    void setKeepAspectRatioEnabled(bool enabled);
    bool isKeepAspectRatioEnabled() const { return keepAspectRatioEnabled; }
    void setFullScreenEnabled(bool enabled);
    bool isFullScreenEnabled() const { return fullScreenEnabled; }
    void setVisible(bool visible) override;

    /// Brings the view in front of the host's others, whatever the flag: the host cannot lower one.
    void setUpper(bool upper);

    /// Replaces the listener.
    void addEventListener(Listener listener) { eventCallback = std::move(listener); }
    void onPlayEvent(int event);

protected:
    void onEnter() override { resume(); }
    void onExit() override { pause(); }
    void draw(engine::Renderer& renderer, const engine::Transform& transform) const override;

    /// A clone has a host view of its own, with the same source and settings, which has yet to be started.
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;

private:
    using Source = CustomVideoPlayerJNI::Source;

    void setSource(Source kind, const std::string& source);
    void sendIfLoaded(void (*command)(int index)) const;

    bool playing = false;
    bool fullScreenEnabled = false;
    bool keepAspectRatioEnabled = false;
    std::string videoSource;
    Source videoSourceKind = Source::FileName;
    int videoPlayerIndex;
    Listener eventCallback;
    mutable std::optional<engine::Rect> sentRect_;
};

}  // namespace velunar
