/*
 * Plays a request through a session: wishes go in, and each notice from it is posted to the UI
 * thread, where its status is turned into events for the listener. Sessions stay listed after
 * their players are gone, until a later notice finds them finished or the shutdown joins them.
 */
#include "engine/media/mpv_player.h"

#include <utility>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/ui_thread.h"
#include "engine/net/http_client.h"

namespace engine {
namespace {

bool isSilenced = false;

/// Keeps each session until its thread has ended, so that no player has to wait for that.
std::vector<std::shared_ptr<MpvSession>>& sessions() {
    static Immortal<std::vector<std::shared_ptr<MpvSession>>> all;
    return *all;
}

void dropFinishedSessions() {
    std::erase_if(sessions(), [](const auto& session) { return session->hasFinished(); });
}

}  // namespace

MpvPlayer::MpvPlayer(MediaRequest request)
    : listener_(std::move(request.listener)),
      self_(std::make_shared<MpvPlayer*>(this)),
      status_{.position = request.startSeconds} {
    MpvSetup setup{.source = std::move(request.source),
                   .startSeconds = request.startSeconds,
                   .wantsPicture = request.wantsPicture,
                   .isSilent = isSilenced,
                   .caFile = HttpClient::getInstance()->caFile()};
    // The weak pointer lets a notice outlive the player: it still sweeps the list, but delivers
    // nothing.
    session_ = std::make_shared<MpvSession>(std::move(setup), [player = std::weak_ptr(self_)] {
        UiThread::post([player] {
            dropFinishedSessions();
            deliverEvents(player);
        });
    });
    sessions().push_back(session_);
}

MpvPlayer::~MpvPlayer() {
    session_->end();
}

void MpvPlayer::silence() {
    isSilenced = true;
}

void MpvPlayer::shutDownAll() {
    // All are told to end before the first is joined, so their endings overlap.
    for (const auto& session : sessions()) {
        session->end();
    }
    for (const auto& session : std::exchange(sessions(), {})) {
        session->join();
    }
}

void MpvPlayer::setPaused(bool paused) {
    wishes_.isPaused = paused;
    session_->wish(wishes_);
}

void MpvPlayer::seek(double seconds) {
    wishes_.seekTarget = seconds;
    // Makes a second seek to the same target differ from the first.
    ++wishes_.seekCount;
    reportedEnd_ = false;
    session_->wish(wishes_);
}

void MpvPlayer::setSpeed(double factor) {
    wishes_.speed = factor;
    session_->wish(wishes_);
}

void MpvPlayer::deliverEvents(const std::weak_ptr<MpvPlayer*>& player) {
    // Looked at again after each event, as the listener may have destroyed the player.
    while (!player.expired()) {
        MpvPlayer& self = **player.lock();
        const std::optional<MediaEvent> event = self.takeEvent();
        if (!event) {
            return;
        }
        // A copy, because destroying the player would destroy the function while it runs.
        const auto listener = self.listener_;  // it may destroy the player
        listener(*event);
    }
}

std::optional<MediaEvent> MpvPlayer::takeEvent() {
    status_ = session_->status();
    if (reportedFailure_) {
        return std::nullopt;
    }
    // Pictures published since the last look give one event: a count going from 3 to 6 reports a
    // single `NewFrame`.
    if (const unsigned count = session_->frames().count();
        std::exchange(reportedFrameCount_, count) != count) {
        return MediaEvent::NewFrame;
    }
    if (status_.isReady && !std::exchange(reportedReady_, true)) {
        return MediaEvent::Ready;
    }
    if (status_.hasFailed) {
        reportedFailure_ = true;
        return MediaEvent::Failed;
    }
    // The mark is set last, so an end reached while paused or seeking is not used up and can be
    // reported by a later call.
    if (status_.hasEnded && !isSeeking() && !wishes_.isPaused && !std::exchange(reportedEnd_, true)) {
        return MediaEvent::Ended;
    }
    return std::nullopt;
}

}  // namespace engine
