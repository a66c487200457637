#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/media/frame_exchange.h"
#include "engine/media/mpv_handle.h"
#include "engine/media/redirect_follower.h"

namespace engine {

/// What the player is asked to do. Only the latest wishes count, so a dragged slider piles up no seeks.
struct MpvWishes {
    bool isPaused = true;
    double speed = 1;
    double seekTarget = 0;
    unsigned seekCount = 0;
};

struct MpvStatus {
    bool isReady = false;
    bool hasEnded = false;
    bool hasFailed = false;
    double position = 0;
    double duration = 0;
    double playableDuration = 0;
    /// That of the wishes whose seek was the last to finish.
    unsigned seekCount = 0;

    friend bool operator==(const MpvStatus&, const MpvStatus&) = default;
};

/// The life of an mpv core on a thread of its own, since making, steering and destroying one can all block.
/// Other threads only leave wishes and read the status. It is made and destroyed on the UI thread.
class MpvSession {
public:
    /// `onChange` runs on the session's threads: for a new status, a new picture, and once it has finished.
    MpvSession(MpvSetup setup, std::function<void()> onChange);

    void wish(const MpvWishes& wishes);
    MpvStatus status();
    FrameExchange& frames() { return frames_; }

    /// Returns at once.
    void end() { thread_.request_stop(); }
    bool hasFinished() const { return hasFinished_; }
    void join() { thread_.join(); }

private:
    static void wake(void* session);
    void play(MpvSetup setup, const std::stop_token& stop);
    MpvWishes awaitWork(bool isAdvancing, const std::stop_token& stop);
    void publish(const MpvStatus& status);

    std::function<void()> onChange_;
    std::unique_ptr<RedirectFollower> follower_;  // of an https source
    FrameExchange frames_;
    std::atomic<bool> hasFinished_ = false;

    std::mutex mutex_;  // guards the next four; never held while calling mpv
    std::condition_variable_any woken_;
    bool hasWork_ = false;
    MpvWishes wishes_;
    MpvStatus status_;

    std::jthread thread_;
};

}  // namespace engine
