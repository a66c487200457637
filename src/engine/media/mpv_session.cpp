/*
 * Runs one mpv core on a session thread, from resolving the source to the last status. `play`
 * follows redirects for https sources, makes the core and perhaps a renderer, loads the source and
 * then loops: `awaitWork` fetches the latest wishes, `Driver::step` applies them and reads
 * progress, and `publish` passes on what changed. Wishes, status and the work flag are shared with
 * other threads under the mutex. The loop ends on a stop request or a failure.
 */
#include "engine/media/mpv_session.h"

#include <algorithm>
#include <utility>

#include <mpv/client.h>

#include "engine/base/log.h"
#include "engine/media/mpv_renderer.h"
#include "engine/net/url.h"

namespace engine {
namespace {

/// How often the status is read when nothing else happens.
constexpr std::chrono::milliseconds kAdvancingInterval{30};
constexpr std::chrono::milliseconds kRestingInterval{500};

/// To mpv a broken connection is an end like any other. One that comes this much too soon is taken for a
/// break; the margin allows for durations that are only estimates.
constexpr double kEndMarginSeconds = 2;
constexpr double kEndMarginShare = 0.01;

// For 100 seconds the margin is 2, so an end at 97 is premature and one at 98.5 is not. For 7200
// seconds it is 72. With a duration of 0, meaning none has been read yet, the result is false.
bool isPrematureEnd(double position, double duration) {
    return duration - position > std::max(kEndMarginSeconds, duration * kEndMarginShare);
}

std::unique_ptr<RedirectFollower> followerFor(const MediaSource& source) {
    return hasScheme(source.location(), "https") ? std::make_unique<RedirectFollower>(source) : nullptr;
}

/// Brings a core in line with the wishes and keeps its status, one step at a time.
class Driver {
public:
    Driver(MpvHandle& mpv, MpvRenderer* renderer, MpvStatus status)
        : mpv_(mpv), renderer_(renderer), status_(status) {}

    // Events come first, since they decide whether a seek may start. While one is running, new
    // ones wait: if the count goes from 1 to 4 meanwhile, the next seek goes straight to the
    // target of 4, and 2 and 3 are never carried out.
    const MpvStatus& step(const MpvWishes& wishes) {
        for (const mpv_event* event = nextEvent(); event->event_id != MPV_EVENT_NONE; event = nextEvent()) {
            handle(*event);
        }
        if (isSettled() && wishes.seekCount != applied_.seekCount) {
            applied_.seekCount = wishes.seekCount;
            isSeeking_ = mpv_.seek(wishes.seekTarget);
        }
        // The exchange records the wish and compares it in one go, so mpv is told only of changes.
        // `applied_` begins with the defaults of `MpvWishes`, paused and at speed 1, and the core
        // is taken to begin that way too.
        if (std::exchange(applied_.speed, wishes.speed) != wishes.speed) {
            mpv_.setNumber("speed", wishes.speed);
        }
        if (std::exchange(applied_.isPaused, wishes.isPaused) != wishes.isPaused) {
            mpv_.setFlag("pause", wishes.isPaused);
        }
        // Tested again because a seek may have begun above. Progress read now could still be the
        // old position, reported under the new count.
        if (isSettled()) {
            readProgress();
        }
        return status_;
    }

    bool isAdvancing() const { return status_.isReady && !status_.hasEnded && !applied_.isPaused; }

private:
    bool isSettled() const { return status_.isReady && !status_.hasFailed && !isSeeking_; }

    // A timeout of 0 returns at once, with `MPV_EVENT_NONE` when the queue is empty. The event is
    // valid only until the next call, so each is handled before another is fetched.
    const mpv_event* nextEvent() { return mpv_wait_event(mpv_.get(), 0); }

    void handle(const mpv_event& event) {
        // mpv sends this when playback begins and again when a seek is done, so it both marks the
        // start and lets the next seek go ahead.
        if (event.event_id == MPV_EVENT_PLAYBACK_RESTART) {
            status_.isReady = true;
            isSeeking_ = false;
        } else if (event.event_id == MPV_EVENT_VIDEO_RECONFIG && renderer_) {
            renderer_->setVideoSize(mpv_.number("dwidth").value_or(0), mpv_.number("dheight").value_or(0));
        } else if (event.event_id == MPV_EVENT_END_FILE) {
            fail(mpv_error_string(static_cast<const mpv_event_end_file*>(event.data)->error));
        }
    }

    void readProgress() {
        // Without pictures, the general position moves on only now and then.
        const std::optional<double> soundPosition = renderer_ ? std::nullopt : mpv_.number("audio-pts");
        const std::optional<double> position = soundPosition ? soundPosition : mpv_.number("time-pos");
        // Reached only when no seek is running, so the count and the position below belong
        // together. Values that mpv cannot give at the moment keep their last reading.
        status_.seekCount = applied_.seekCount;
        status_.position = std::max(0.0, position.value_or(status_.position));
        status_.duration = mpv_.number("duration").value_or(status_.duration);
        status_.playableDuration = mpv_.number("demuxer-cache-time").value_or(status_.playableDuration);
        status_.hasEnded = !applied_.isPaused && mpv_.flag("eof-reached");
        if (status_.hasEnded && isPrematureEnd(status_.position, status_.duration)) {
            fail("the stream broke off");
        }
    }

    // Only sets the flag. `isSettled` is false from then on, and the loop in `play` ends once this
    // status has been published.
    void fail(const char* reason) {
        logLine("media: cannot play: %s", reason);
        status_.hasFailed = true;
    }

    MpvHandle& mpv_;
    MpvRenderer* renderer_;
    MpvWishes applied_;
    MpvStatus status_;
    bool isSeeking_ = false;
};

}  // namespace

// The follower and the start position are taken from `setup` before the body moves it into the
// thread. The thread starts last, when all the members it uses exist.
MpvSession::MpvSession(MpvSetup setup, std::function<void()> onChange)
    : onChange_(std::move(onChange)),
      follower_(followerFor(setup.source)),
      status_{.position = setup.startSeconds} {
    thread_ = std::jthread([this, setup = std::move(setup)](const std::stop_token& stop) {
        play(setup, stop);
        MpvStatus last = status();
        // Any return from `play` without a stop request counts as a failure, be it a missing
        // destination, a core that could not be made or a load that was refused.
        last.hasFailed = !stop.stop_requested();
        publish(last);
        // Set before the last call of `onChange_`, so that whoever is called sees a finished
        // session.
        hasFinished_ = true;
        onChange_();
    });
}

void MpvSession::wish(const MpvWishes& wishes) {
    const std::scoped_lock lock(mutex_);
    wishes_ = wishes;
    hasWork_ = true;
    woken_.notify_one();
}

MpvStatus MpvSession::status() {
    const std::scoped_lock lock(mutex_);
    return status_;
}

// mpv forbids calls to its API from this callback, so it only leaves a flag; the events are
// fetched in `Driver::step`.
void MpvSession::wake(void* session) {
    auto& self = *static_cast<MpvSession*>(session);
    const std::scoped_lock lock(self.mutex_);
    self.hasWork_ = true;
    self.woken_.notify_one();
}

void MpvSession::play(MpvSetup setup, const std::stop_token& stop) {
    if (follower_) {
        std::optional<MediaSource> destination = follower_->follow(stop);
        if (!destination) {
            return;
        }
        setup.source = std::move(*destination);
    }
    std::optional<MpvHandle> mpv = MpvHandle::create(setup);
    if (!mpv) {
        return;
    }
    // Declared after the core, so that it is destroyed before it on every way out.
    std::optional<MpvRenderer> renderer;
    if (setup.wantsPicture) {
        renderer.emplace(mpv->get(), frames_, onChange_);
    }
    mpv_set_wakeup_callback(mpv->get(), &MpvSession::wake, this);
    if (!mpv->load(setup.source)) {
        return;
    }
    Driver driver(*mpv, renderer ? &*renderer : nullptr, status());
    while (!stop.stop_requested() && !status().hasFailed) {
        publish(driver.step(awaitWork(driver.isAdvancing(), stop)));
    }
}

// Returns on work, on a stop or when the interval is over, and the caller treats all three alike.
// The flag also catches a wake that comes while the thread is busy, which a notification alone
// would lose.
MpvWishes MpvSession::awaitWork(bool isAdvancing, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    woken_.wait_for(lock, stop, isAdvancing ? kAdvancingInterval : kRestingInterval,
                    [this] { return hasWork_; });
    hasWork_ = false;
    return wishes_;
}

void MpvSession::publish(const MpvStatus& status) {
    std::unique_lock lock(mutex_);
    if (std::exchange(status_, status) != status) {
        // The callback may well ask for `status`, which locks the same mutex, so it has to be free
        // by then.
        lock.unlock();
        onChange_();
    }
}

}  // namespace engine
