/*
 * Keeps the playback state above a `MediaPlayer` that exists only from `play` until a stop, a
 * failure or a new source. Commands change the state and pass it to the player; the player's
 * events come back through `handle` and become events for the listener. `Playing` and `Paused` are
 * held back until the stream is ready. Reporting is the last act of each method that does it,
 * since the listener may destroy the object.
 */
#include "engine/media/playback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kSlowestSpeed = 0.25;
constexpr double kFastestSpeed = 4;

}  // namespace

Playback::Playback(Listener listener, std::function<void()> onNewFrame)
    : listener_(std::move(listener)), onNewFrame_(std::move(onNewFrame)) {}

void Playback::setSource(std::optional<MediaSource> source) {
    close(State::Stopped, 0);
    source_ = std::move(source);
}

void Playback::play() {
    if (!source_ || state_ == State::Playing) {
        return;
    }
    // After a failure the state is `Paused` without a player, so this opens the stream anew at the
    // resting position. After the end the player is still there and only has to go back.
    if (!player_) {
        open();
    } else if (state_ == State::Completed) {
        player_->seek(0);
    }
    setState(State::Playing);
    if (isReady_) {
        report(PlaybackEvent::Playing);
    }
}

void Playback::pause() {
    if (state_ != State::Playing) {
        return;
    }
    setState(State::Paused);
    if (isReady_) {
        report(PlaybackEvent::Paused);
    }
}

void Playback::resume() {
    if (state_ == State::Paused) {
        play();
    }
}

void Playback::stop() {
    const bool wasStopped = state_ == State::Stopped;
    close(State::Stopped, 0);
    if (!wasStopped) {
        report(PlaybackEvent::Stopped);
    }
}

void Playback::seekTo(double seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    // With a duration of 90, a target of 100 becomes 90 and one of -5 becomes 0. A duration of 0
    // sets no upper limit.
    const double target = std::clamp(seconds, 0.0, duration() > 0 ? duration() : HUGE_VAL);
    if (!player_) {
        restingPosition_ = target;
        return;
    }
    player_->seek(target);
    // Left as `Completed`, the next `play` would go back to 0 and lose the target.
    if (state_ == State::Completed) {
        setState(State::Paused);
    }
}

void Playback::setSuspended(bool suspended) {
    isSuspended_ = suspended;
    // The state itself stays as it is; setting it again only passes the changed pause on to the
    // player.
    setState(state_);
}

void Playback::setSpeed(double factor) {
    // NaN would pass through the clamp unchanged, so it is replaced by 1. A factor of 10 becomes
    // 4.
    speed_ = std::isnan(factor) ? 1 : std::clamp(factor, kSlowestSpeed, kFastestSpeed);
    if (player_) {
        player_->setSpeed(speed_);
    }
}

void Playback::setState(State state) {
    state_ = state;
    if (player_) {
        player_->setPaused(!isRunning());
    }
}

void Playback::open() {
    player_ = MediaPlayer::open({.source = *source_,
                                 .wantsPicture = onNewFrame_ != nullptr,
                                 .startSeconds = restingPosition_,
                                 .listener = [this](MediaEvent event) { handle(event); }});
    player_->setSpeed(speed_);
}

void Playback::close(State state, double position) {
    player_.reset();
    isReady_ = false;
    state_ = state;
    restingPosition_ = position;
}

void Playback::handle(MediaEvent event) {
    switch (event) {
        case MediaEvent::Ready:
            isReady_ = true;
            if (state_ == State::Playing) {
                report(PlaybackEvent::Playing);
            }
            break;
        case MediaEvent::NewFrame: onNewFrame_(); break;
        case MediaEvent::Ended: handleEnd(); break;
        case MediaEvent::Failed: handleFailure(); break;
    }
}

void Playback::handleEnd() {
    // A loop stays in `Playing` and reports nothing.
    if (isLooping_) {
        player_->seek(0);
        return;
    }
    setState(State::Completed);
    report(PlaybackEvent::Completed);
}

void Playback::handleFailure() {
    const bool wasPlaying = isReady_ && state_ == State::Playing;
    // `position()` is evaluated before `close` drops the player, so the place of the break is kept
    // for the next `play`.
    close(State::Paused, position());
    if (wasPlaying) {
        report(PlaybackEvent::Paused);
    }
}

void Playback::report(PlaybackEvent event) const {
    // A copy, because the listener may destroy this object.
    if (const Listener listener = listener_) {
        listener(event);
    }
}

}  // namespace engine
