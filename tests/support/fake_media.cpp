/*
 * Plays scripted media without decoding anything. The factory that FakeMedia installs makes a
 * stream for each request, keeps it for the test and shares it with a player. The position is not
 * counted up but worked out from the engine's clock: a marked position plus the time since then,
 * times the speed. A task that posts itself again for each frame asks the stream what has happened
 * and passes the events to the listener, so a test has to move the clock and run frames to see
 * any.
 */
#include "support/fake_media.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/ui_thread.h"

namespace test {
using namespace engine;

class FakePlayer final : public MediaPlayer {
public:
    FakePlayer(std::shared_ptr<FakeStream> stream, std::function<void(MediaEvent)> listener)
        : stream_(std::move(stream)) {
        pixels_.fill(stream_->script.color);
        watch(stream_, std::move(listener));
    }

    ~FakePlayer() override {
        setPaused(true);
        stream_->isOpen_ = false;
    }

    void setPaused(bool paused) override {
        stream_->moveTo(position());
        stream_->isPaused_ = paused;
    }

    void seek(double seconds) override {
        stream_->seeks_.push_back(seconds);
        stream_->skipTo(seconds);
    }

    void setSpeed(double factor) override {
        // Marks the position under the old speed first. From 10 s, after 4 s at speed 1 the mark
        // is 14, and a second at speed 2 leads to 16; without it, the whole 5 s would count double
        // and give 20.
        stream_->moveTo(position());
        stream_->speed_ = factor;
    }

    double position() const override { return stream_->position(); }
    double duration() const override {
        const bool isKnown = stream_->phase_ != FakeStream::Phase::Loading && stream_->script.tellsDuration;
        return isKnown ? stream_->script.duration : 0;
    }
    double playableDuration() const override { return duration(); }

    VideoFrame frame() override {
        return {kWidth, kHeight, reinterpret_cast<const std::uint8_t*>(pixels_.data())};
    }

private:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 9;

    /// Looks at the stream once in every frame, for as long as it is open.
    static void watch(std::shared_ptr<FakeStream> stream, std::function<void(MediaEvent)> listener) {
        UiThread::post([stream = std::move(stream), listener = std::move(listener)] {
            for (const MediaEvent event : stream->advance()) {
                // Asked again before each event, since the listener may destroy the player while
                // it handles the one before.
                if (stream->isOpen()) {
                    listener(event);
                }
            }
            if (stream->isOpen()) {
                watch(stream, listener);
            }
        });
    }

    std::shared_ptr<FakeStream> stream_;
    std::array<Color4B, kWidth * kHeight> pixels_;
};

FakeStream::FakeStream(const MediaRequest& request, const StreamScript& streamScript)
    : location(request.source.location()),
      wantsPicture(request.wantsPicture),
      script(streamScript),
      markedPosition_(request.startSeconds) {}

double FakeStream::position() const {
    // A break holds the position back only if it lies at or after the mark. With a break at 5 s of
    // 10, playing from 0 stops at 5, while a seek to 6 plays on to 10.
    const bool breaksAhead = script.breaksOffAt && *script.breaksOffAt >= markedPosition_;
    const double played = isPlaying() ? (Clock::now() - markedTime_) * speed_ : 0;
    return std::min(markedPosition_ + played, breaksAhead ? *script.breaksOffAt : script.duration);
}

void FakeStream::start() {
    script.starts = true;
}

void FakeStream::skipTo(double seconds) {
    moveTo(seconds);
    if (phase_ == Phase::Ended) {
        phase_ = Phase::Running;
    }
}

void FakeStream::breakOff() {
    isBroken_ = true;
}

void FakeStream::moveTo(double seconds) {
    markedPosition_ = seconds;
    markedTime_ = Clock::now();
}

std::vector<MediaEvent> FakeStream::advance() {
    const auto enter = [this](Phase phase) {
        moveTo(position());
        phase_ = phase;
    };
    // The equality is exact because position() is capped at that very number. Failure is tested
    // before the end, so a break at the full duration gives Failed and not Ended.
    if (phase_ != Phase::Failed && (isBroken_ || (isPlaying() && position() == script.breaksOffAt))) {
        enter(Phase::Failed);
        return {MediaEvent::Failed};
    }
    if (phase_ == Phase::Loading && script.starts) {
        enter(Phase::Running);
        hasNewPicture();  // the first picture is that of the start
        return wantsPicture ? std::vector{MediaEvent::NewFrame, MediaEvent::Ready}
                            : std::vector{MediaEvent::Ready};
    }
    if (isPlaying() && position() >= script.duration) {
        enter(Phase::Ended);
        return {MediaEvent::Ended};
    }
    if (phase_ == Phase::Running && wantsPicture && hasNewPicture()) {
        return {MediaEvent::NewFrame};
    }
    return {};
}

/// A seek shows the picture at its target, also while paused.
bool FakeStream::hasNewPicture() {
    if (script.framesPerSecond <= 0) {
        return false;
    }
    // At 25 pictures a second, 0.5 s is picture 12 and 0.55 s is picture 13. The exchange notes
    // the new number, so asking twice at one position gives true at most once.
    const auto picture = static_cast<long>(std::floor(position() * script.framesPerSecond));
    return std::exchange(shownPicture_, picture) != picture;
}

FakeMedia::FakeMedia() {
    // The script is read when a stream is opened, so changing it later affects the streams that
    // follow, not those already open.
    MediaPlayer::setFactory([this](MediaRequest request) {
        streams.push_back(std::make_shared<FakeStream>(request, script));
        return std::make_unique<FakePlayer>(streams.back(), std::move(request.listener));
    });
}

FakeMedia::~FakeMedia() {
    MediaPlayer::setFactory(nullptr);
}

FakeStream& FakeMedia::last(const std::string& pattern) const {
    const auto found = std::find_if(streams.rbegin(), streams.rend(), [&](const auto& stream) {
        return stream->location.find(pattern) != std::string::npos;
    });
    if (found == streams.rend()) {
        throw std::logic_error("no stream was opened whose location contains \"" + pattern + "\"");
    }
    return **found;
}

std::vector<std::string> FakeMedia::locations() const {
    std::vector<std::string> all;
    for (const auto& stream : streams) {
        all.push_back(stream->location);
    }
    return all;
}

}  // namespace test
