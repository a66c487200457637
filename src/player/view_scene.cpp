/*
 * Starts the player, and handles leaving it and the app's moves to and from the background. init
 * copies the current title, episode and full info out of the catalogue, starts the download and
 * sets the tick that drives playback. The tick does nothing until the download has led to a video.
 * The later handlers choose their steps by whether a video exists and whether it has started.
 */
#include "player/view_scene.h"

#include "catalogue/api_manager.h"
#include "controller/controller.h"
#include "engine/media/music_track.h"
#include "player/player_look.h"
#include "player/player_settings.h"
#include "player/settings_popup.h"
#include "ui/baloon.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kTickSeconds = 1.0 / 30;

}  // namespace

bool VelunarViewScene::init() {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    wakeLock_.emplace();

    const VelunarApiManager& catalogue = *VelunarApiManager::getInstance();
    title_ = catalogue.current_preview;
    episode_ = catalogue.current_episode;
    fullInfo_ = catalogue.current_full_info;

    setSubtitleSize(PlayerSettingsHelper::getSubtitleSizeKoef());
    languagesOn_ = {.english = PlayerSettingsHelper::isEnSubsEnabled(),
                    .russian = PlayerSettingsHelper::isRuSubsEnabled()};

    createTopPanelWithBackActionAndLike(
        title_.title_en + (isSeries() ? ", " + episodeNumbersText(episode_) : ""), title_.movie_id,
        title_.is_favorite);
    startDownload();
    schedule("subtitles_update", kTickSeconds, [this] { subtitlesUpdate(); });
    return true;
}

void VelunarViewScene::back() {
    if (IBaloon::newestShown()) {
        return;
    }
    VelunarController::getInstance()->setReturnFromViewFlag(true);
    reportPosition();
    VelunarBaseScene::back();
}

void VelunarViewScene::appWentToBackground() {
    // Set before the check for a video, because initPlayer reads it if the addresses arrive while
    // the app is in the background.
    isInBackground_ = true;
    if (!video_) {
        return;
    }
    if (!hasStarted_) {
        holdVideo();
        return;
    }
    videoPause();
    currentTime_ = video_->currentTime();
    reportPosition();
    isToolbarShown_ = false;
    phraseTrack_->silence();
}

void VelunarViewScene::appReturnedToForeground() {
    isInBackground_ = false;
    // A started video is put back at its saved time and stays paused until the user plays it. One
    // that had not started was held or never run, so it runs now.
    if (hasStarted_) {
        video_->seekTo(currentTime_);
    } else if (video_) {
        runVideo();
    }
}

void VelunarViewScene::onEnter() {
    VelunarBaseScene::onEnter();
    hasEntered_ = true;
}

/// Lets go here and not in the destructor, which may run after the next player has begun.
void VelunarViewScene::onExit() {
    // A player that still has its parent keeps its sound and wake lock for when it is entered
    // again.
    if (hasLeftStack()) {
        if (const RefPtr<PlayerSettingsPopup> popup = settingsPopup_.lock()) {
            popup->close();
        }
        MusicTrack::getInstance()->stop();
        phraseTrack_.reset();
        wakeLock_.reset();
    }
    VelunarBaseScene::onExit();
}

}  // namespace velunar
