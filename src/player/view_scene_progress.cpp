/*
 * Keeps the position in the film or episode, both on the server and in the catalogue's full info.
 * Reports come from a timer, from jumps, and from leaving or pausing in the background, and all
 * end in setEpisodeLastPlaybackTime.
 */
#include "catalogue/api_manager.h"
#include "player/lookup.h"
#include "player/view_scene.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kReportSeconds = 30;

}  // namespace

/// What was watched to its end starts over.
int VelunarViewScene::getEpisodeLastPlaybackTime() {
    const int saved = isSeries() ? findEpisode(episode_.season, episode_.episode).tc : fullInfo_.info.tc;
    return isPastLastLine(lines_, static_cast<float>(saved)) ? 0 : saved;
}

void VelunarViewScene::setEpisodeLastPlaybackTime(int seconds) {
    // Until the user has chosen where to start, the video's position says nothing about theirs.
    if (!hasStarted_ || isOfferingToResume_) {
        return;
    }
    if (!isSeries()) {
        fullInfo_.info.tc = seconds;
    } else if (auto* const listed = findEpisodeIn(fullInfo_.serial, episode_.season, episode_.episode)) {
        // An episode that is not in the list has no place to keep its time here, but the server is
        // still told.
        listed->tc = seconds;
    }
    VelunarApiManager& catalogue = *VelunarApiManager::getInstance();
    catalogue.requestSendProgress(title_.movie_id, episodeId(), seconds);
    // The next player copies its full info from the catalogue, so without this it would offer an
    // outdated position.
    catalogue.current_full_info = fullInfo_;
}

void VelunarViewScene::reportPosition() {
    if (video_) {
        setEpisodeLastPlaybackTime(truncateToInt(video_->currentTime()));
    }
}

void VelunarViewScene::runSendProgressLoop() {
    schedule("send_progress_loop", kReportSeconds, [this] { reportPosition(); });
}

void VelunarViewScene::markWatchedAfterLastLine() {
    if (!isWatchedSent_ && isPastLastLine(lines_, currentTime_)) {
        // showSubtitles comes here on every playing tick, and the flag keeps that to one request.
        isWatchedSent_ = true;
        VelunarApiManager::getInstance()->requestToggleWatched(title_.slug, title_.movie_id, episodeId(),
                                                               /*watched=*/1);
    }
}

}  // namespace velunar
