/*
 * Runs the video and keeps the rest of the screen in step with it. A tick finds the moment when
 * playback really begins, then passes the time on to the subtitles and the next-episode card.
 * runVideo and holdVideo change only the video and isMeantToRun_, while videoPlay and videoPause
 * also change the bars, the subtitles and the phrase list.
 */
#include "player/subtitle_panel.h"
#include "player/time_text.h"
#include "player/toolbar.h"
#include "player/view_scene.h"
#include "ui/native_alert.h"

namespace velunar {
using namespace engine;

void VelunarViewScene::subtitlesUpdate() {
    if (!video_) {
        return;
    }
    if (video_->isPlaying()) {
        if (!hasStarted_) {
            beginPlayback();
        }
        // The times go first: showSubtitles picks its line by currentTime_, and showAutonext
        // counts down from duration_ - currentTime_.
        setDuration(video_->duration());
        setCurTime(video_->currentTime());
        showSubtitles(false);
        showAutonext();
    }
    // Outside the check above, since phrases from the list are played while the video is paused.
    phraseTrack_->pauseIfPhraseIsOver();
}

void VelunarViewScene::beginPlayback() {
    hasStarted_ = true;
    toolbar_->showPlaying(true);
    toolbar_->enablePlayback();
    removeLoader();
    if (const int saved = getEpisodeLastPlaybackTime(); saved > 0) {
        offerToResume(saved);
    } else {
        startFullscreenAction();
    }
    runSendProgressLoop();
}

void VelunarViewScene::offerToResume(int seconds) {
    holdVideo();
    isOfferingToResume_ = true;
    const auto takeAnswer = [this, seconds](int /*tag*/, NativeAlert::ButtonType button) {
        // Cleared first, because progress is not recorded while the offer is open. Either answer
        // then starts the video.
        isOfferingToResume_ = false;
        if (button == NativeAlert::ButtonType::Positive) {
            video_->seekTo(seconds);
        }
        videoPlay();
    };
    NativeAlert::showWithCallback("", resumeQuestion(seconds), "Начать сначала", "Продолжить", "", /*tag=*/0,
                                  whileOnStack(takeAnswer));
}

void VelunarViewScene::videoPlay() {
    runVideo();
    if (phraseList_) {
        removePhraseList();
        phraseTrack_->silence();
    }
    // Must come before updateRuEnVisible, which keeps the panel hidden while this is set.
    isPausedByUser_ = false;
    toolbar_->showPlaying(true);
    centerPlayButton_->setVisible(false);
    updateRuEnVisible();
    startFullscreenAction();
}

void VelunarViewScene::videoPause() {
    holdVideo();
    toolbar_->showPlaying(false);
    subtitlePanel_->setVisible(false);
    showPauseScroll();
    setToolbarVisible(true);
}

void VelunarViewScene::runVideo() {
    isMeantToRun_ = true;
    video_->play();
}

void VelunarViewScene::holdVideo() {
    // Cleared before the pause, so that videoEvent does not take the player's own pause for a
    // broken stream.
    isMeantToRun_ = false;
    video_->pause();
}

void VelunarViewScene::videoEvent(VideoPlayer*, VideoPlayer::Event event) {
    if (event == PlaybackEvent::Stopped || event == PlaybackEvent::Completed) {
        showEnd();
    } else if (event == PlaybackEvent::Paused && isMeantToRun_ && hasStarted_) {
        videoPause();  // the stream broke off, and the play button opens it again
    }
}

void VelunarViewScene::showEnd() {
    centerPlayButton_->setVisible(true);
    toolbar_->showPlaying(false);
    subtitlePanel_->setVisible(false);
    video_->setURL(videoUrl_);  // rewinds
    setEpisodeLastPlaybackTime(0);
}

}  // namespace velunar
