#pragma once

#include <memory>

#include "engine/media/media_player.h"
#include "engine/media/mpv_session.h"

namespace engine {

/// The UI thread's face of an `MpvSession`: it passes wishes on, and turns what comes back into events.
class MpvPlayer final : public MediaPlayer {
public:
    explicit MpvPlayer(MediaRequest request);
    /// Returns at once; the session winds down by itself.
    ~MpvPlayer() override;

    /// Players opened from now on keep time as usual but leave the sound device alone.
    static void silence();

    /// Ends the sessions of all players, alive or not, and waits for them. For the end of the program.
    static void shutDownAll();

    void setPaused(bool paused) override;
    void seek(double seconds) override;
    void setSpeed(double factor) override;

    double position() const override { return isSeeking() ? wishes_.seekTarget : status_.position; }
    double duration() const override { return status_.duration; }
    double playableDuration() const override { return status_.playableDuration; }
    VideoFrame frame() override { return session_->frames().latest(); }

private:
    bool isSeeking() const { return status_.seekCount != wishes_.seekCount; }
    static void deliverEvents(const std::weak_ptr<MpvPlayer*>& player);
    std::optional<MediaEvent> takeEvent();

    std::function<void(MediaEvent)> listener_;
    std::shared_ptr<MpvPlayer*> self_;  // posted tasks hold it weakly
    std::shared_ptr<MpvSession> session_;
    MpvWishes wishes_;
    MpvStatus status_;

    // What the listener has heard.
    bool reportedReady_ = false;
    bool reportedEnd_ = false;
    bool reportedFailure_ = false;
    unsigned reportedFrameCount_ = 0;
};

}  // namespace engine
