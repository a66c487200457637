#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/media/media_player.h"

namespace test {

/// What a fake stream is like.
struct StreamScript {
    double duration = 600;
    /// If false, it loads until `FakeStream::start`, or for ever.
    bool starts = true;
    /// The position at which it breaks off, if it plays across it.
    std::optional<double> breaksOffAt;
    /// Of its pictures, which are 16 by 9 and all alike.
    engine::Color3B color{40, 80, 120};
    /// While it plays. With none it has one picture, from the start. Setting it to none stalls the
    /// pictures of a stream that plays.
    double framesPerSecond = 0;
    /// If false, its duration reads as unknown throughout.
    bool tellsDuration = true;
};

/// A stream that was opened, as the test sees it. It outlives its player.
class FakeStream {
public:
    FakeStream(const engine::MediaRequest& request, const StreamScript& streamScript);

    const std::string location;
    const bool wantsPicture;
    StreamScript script;

    bool isOpen() const { return isOpen_; }
    bool isPlaying() const { return isOpen_ && phase_ == Phase::Running && !isPaused_; }
    double position() const;
    double speed() const { return speed_; }
    const std::vector<double>& seeks() const { return seeks_; }

    /// These show in the next frame.
    void start();
    void skipTo(double seconds);
    void breakOff();

private:
    friend class FakePlayer;
    enum class Phase { Loading, Running, Ended, Failed };

    void moveTo(double seconds);
    std::vector<engine::MediaEvent> advance();
    bool hasNewPicture();

    Phase phase_ = Phase::Loading;
    bool isOpen_ = true;
    bool isPaused_ = true;
    bool isBroken_ = false;
    double speed_ = 1;
    double markedPosition_ = 0;
    double markedTime_ = 0;
    long shownPicture_ = 0;  // counts from the start of the stream at its frame rate
    std::vector<double> seeks_;
};

/// While it lives, every video widget, music track and player of the real host gets a stream that follows
/// the hand-driven clock. A stream is ready in the frame after it was opened.
class FakeMedia {
public:
    FakeMedia();
    FakeMedia(const FakeMedia&) = delete;
    FakeMedia& operator=(const FakeMedia&) = delete;
    ~FakeMedia();

    /// For the streams that are opened from now on.
    StreamScript script;

    /// In the order of opening.
    std::vector<std::shared_ptr<FakeStream>> streams;

    /// The latest stream whose location contains `pattern`. There has to be one.
    FakeStream& last(const std::string& pattern = {}) const;
    std::vector<std::string> locations() const;
};

}  // namespace test
