/*
 * Builds the player's toolbar and keeps its clock and slider in step with the video. Playback time
 * comes in through setCurTime and goes out to the toolbar; the slider works the other way, its
 * percentage turned into seconds by sliderTime and handed to the video. isSliderHeld_ settles
 * which side moves the slider at a given moment. toolbar_ must point to the built toolbar before
 * the time and slider methods run.
 */
#include "core/scene_manager.h"
#include "engine/scene/stage.h"
#include "player/settings_popup.h"
#include "player/subtitle_panel.h"
#include "player/time_text.h"
#include "player/toolbar.h"
#include "player/view_scene.h"

namespace velunar {
using namespace engine;

PlayerToolbar* VelunarViewScene::createPlayToolbar() {
    // A language stays on only if it was on before and the title has it. This must come before
    // showLanguages, which is given the result.
    languagesOn_.english &= available_.english;
    languagesOn_.russian &= available_.russian;

    auto* const toolbar = make<PlayerToolbar>(
        Size{visibleSize().width, topPanel()->height()}, available_,
        PlayerToolbar::Handlers{.play = whileOnStack(&VelunarViewScene::videoPlay),
                                .pause = whileOnStack(&VelunarViewScene::videoPause),
                                .switchEnglish = whileOnStack(&VelunarViewScene::enSubtitleChangeState),
                                .switchRussian = whileOnStack(&VelunarViewScene::ruSubtitleChangeState),
                                .openSettings = whileOnStack(&VelunarViewScene::openSettings),
                                .slide = whileOnStack(&VelunarViewScene::sliderEvent),
                                .touchSlider = whileOnStack(&VelunarViewScene::sliderTouchEvent)});
    toolbar->setBackgroundColor(topPanel()->backgroundColor());
    toolbar->showLanguages(languagesOn_);

    // On the toolbar, so that the lines ride up and down with it.
    subtitlePanel_ = toolbar->addChild(make<SubtitlePanel>());
    subtitlePanel_->setY(toolbar->height());
    updateRuEnVisible();
    return toolbar;
}

void VelunarViewScene::setDuration(float seconds) {
    // Only the first positive duration counts, later ones are ignored. One of 3599 seconds drops
    // the hours from the clock, one of 3600 keeps them.
    if (duration_ == 0 && seconds > 0) {
        duration_ = seconds;
        if (seconds < kSecondsInHour) {
            toolbar_->dropHours();
        }
    }
}

void VelunarViewScene::setCurTime(float seconds) {
    // Written as a negation so that NaN, which fails every comparison of this kind, is turned away
    // together with negative times.
    if (!(seconds >= 0)) {
        return;
    }
    currentTime_ = seconds;
    updateTimeLabel(truncateToInt(seconds), truncateToInt(duration_));
    // While a finger holds the slider, only the label follows the video. Fractions are cut off:
    // 1350 of 5400 seconds give 25, and 100 seconds give 1.
    if (!isSliderHeld_ && duration_ > 0) {
        toolbar_->setPercent(truncateToInt(seconds / duration_ * 100));
    }
}

void VelunarViewScene::updateTimeLabel(int seconds, int totalSeconds) {
    toolbar_->setTimeText(progressText(seconds, totalSeconds));
}

/// Without a duration the slider points nowhere, and the video stays where it is.
float VelunarViewScene::sliderTime() const {
    return duration_ > 0 ? duration_ * static_cast<float>(toolbar_->percent()) / 100 : video_->currentTime();
}

void VelunarViewScene::sliderEvent() {
    const float seconds = sliderTime();
    video_->seekTo(seconds);
    updateTimeLabel(truncateToInt(seconds), truncateToInt(duration_));
}

void VelunarViewScene::sliderTouchEvent(TouchPhase phase) {
    // Any phase other than Moved and Began counts as a release, so a cancelled touch ends the hold
    // as well.
    if (phase == TouchPhase::Moved) {
        return;
    }
    isSliderHeld_ = phase == TouchPhase::Began;
    if (isSliderHeld_) {
        holdVideo();
        stopAutoHide();
        return;
    }
    const float seconds = sliderTime();
    // A video that the user had paused stays paused. The hold is already over here, so setCurTime
    // may set the slider again.
    if (isPausedByUser_) {
        setCurTime(seconds);
        showSubtitles(false);
        showPauseScroll();
    } else {
        videoPlay();
    }
    setEpisodeLastPlaybackTime(truncateToInt(seconds));
}

void VelunarViewScene::openSettings() {
    stopBars();
    PlayerSettingsPopup* const popup = PlayerSettingsPopup::create(make<Boxed<float>>(video_->getSpeed()));
    if (!popup) {
        return;
    }
    toolbar_->showSettingsOpen(true);
    popup->setPopupPosition(toolbar_->settingsButtonTop());
    popup->subtitle_size_callback = whileOnStack(&VelunarViewScene::setSubtitleSize);
    popup->player_speed_callback = whileOnStack([this](float factor) { video_->setSpeed(factor); });
    popup->scenario_state_callback = whileOnStack([this] {
        if (isPausedByUser_) {
            showPauseScroll();
        }
    });
    popup->close_callback = whileOnStack([this] {
        toolbar_->showSettingsOpen(false);
        startFullscreenAction();
    });
    settingsPopup_ = popup;
    SceneManager::showPopup(popup);
}

}  // namespace velunar
