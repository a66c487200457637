#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/media/media_player.h"

namespace engine {

enum class PlaybackEvent { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };

/// Play, pause and stop over a source, as the video widget, the music track and the host's players share
/// them. The stream is opened by the first `play`. One that never starts reports nothing; one that breaks
/// off reports `Paused` and keeps its position, from which the next `play` opens it again.
class Playback {
public:
    /// May change or destroy the playback.
    using Listener = std::function<void(PlaybackEvent)>;

    /// Without `onNewFrame` only the sound is decoded.
    explicit Playback(Listener listener = {}, std::function<void()> onNewFrame = {});
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Closes the stream and goes back to the start, without an event.
    void setSource(std::optional<MediaSource> source);

    /// Starts, goes on after a pause, or starts over after the end.
    void play();
    void pause();
    /// Goes on after a pause, and otherwise does nothing.
    void resume();
    /// Closes the stream and goes back to the start.
    void stop();
    /// Neither starts nor pauses. Before the stream is open, it says where to start.
    void seekTo(double seconds);

    /// Holds the stream, without events, for as long as it is set.
    void setSuspended(bool suspended);
    void setLooping(bool looping) { isLooping_ = looping; }
    void setSpeed(double factor);
    double speed() const { return speed_; }

    /// False until the stream has really started.
    bool isPlaying() const { return isReady_ && isRunning(); }
    double position() const { return player_ ? player_->position() : restingPosition_; }
    double duration() const { return player_ ? player_->duration() : 0; }
    double playableDuration() const { return player_ ? player_->playableDuration() : 0; }
    VideoFrame frame() { return player_ ? player_->frame() : VideoFrame(); }

private:
    enum class State { Stopped, Playing, Paused, Completed };

    bool isRunning() const { return state_ == State::Playing && !isSuspended_; }
    void setState(State state);
    void open();
    void close(State state, double position);
    void handle(MediaEvent event);
    void handleEnd();
    void handleFailure();
    void report(PlaybackEvent event) const;

    Listener listener_;
    std::function<void()> onNewFrame_;
    std::optional<MediaSource> source_;
    std::unique_ptr<MediaPlayer> player_;
    State state_ = State::Stopped;
    bool isReady_ = false;
    bool isSuspended_ = false;
    bool isLooping_ = false;
    double speed_ = 1;
    double restingPosition_ = 0;  // while no stream is open
};

}  // namespace engine
