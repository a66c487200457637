/*
 * Turns taps on the video into actions and moves the top panel and the toolbar. A single tap
 * toggles the bars after a short wait; a double tap pauses in the middle and jumps back or forward
 * at the sides. Both the wait and the automatic hiding are tagged actions, so that each can be
 * cancelled by itself.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "player/toolbar.h"
#include "player/view_scene.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kAutoHideTag = 93485;
constexpr int kSingleTapTag = 52491;

// Seconds.
constexpr double kAutoHideDelay = 5;
constexpr double kDoubleTapWindow = 0.5;
constexpr double kBarTravel = 0.3;
constexpr float kJumpLength = 10;
constexpr double kJumpSignFade = 1.5;

constexpr double kSideZoneShare = 0.2;
constexpr double kJumpSignWidth = 83.333;  // layout units
constexpr Color3B kJumpSignColor{171, 190, 206};

Node* createJumpSign(bool pointsBack) {
    Node* const sign =
        iconOfWidth("ZudedeVuvorodVelunar/icon_prev_next.png", units(kJumpSignWidth), kJumpSignColor);
    sign->setRotation(pointsBack ? 180 : 0);
    sign->runAction(act::sequence({act::fadeOut(kJumpSignFade), act::removeSelf()}));
    return sign;
}

void moveBar(Node& bar, float y, double seconds) {
    if (seconds > 0) {
        bar.runAction(act::moveTo(seconds, {0, y}));
    } else {
        bar.setY(y);
    }
}

}  // namespace

/// A first tap toggles the bars only once it is clear that no second one follows.
void VelunarViewScene::showHideToolbar(Widget* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !hasStarted_) {
        return;
    }
    stopBars();
    const double across = sender->touch().position.x / width();
    // On a screen 1000 wide, a tap at 150 is Left, at 500 Middle and at 850 Right.
    const TapZone zone = across < kSideZoneShare       ? TapZone::Left
                         : across > 1 - kSideZoneShare ? TapZone::Right
                                                       : TapZone::Middle;
    // Taps are counted for each zone, and a zone not tapped yet starts from 0.
    if (++tapCounts_[zone] == 1) {
        runAction(
            act::sequence({act::delay(kDoubleTapWindow), act::call([this] { changeToolbarVisible(); })}),
            kSingleTapTag);
        return;
    }
    stopActionsByTag(kSingleTapTag);
    // Without this a third quick tap would count as another double tap.
    tapCounts_.clear();
    doubleTap(zone);
}

void VelunarViewScene::doubleTap(TapZone zone) {
    if (zone == TapZone::Middle) {
        videoPause();
        return;
    }
    // Both move by kJumpLength seconds, whatever the lines are.
    zone == TapZone::Left ? prevPhrase() : nextPhrase();
    if (isToolbarShown_) {
        startFullscreenAction();
    }
}

void VelunarViewScene::prevPhrase() {
    // From 4 seconds in, the jump would reach -6, so it stops at 0.
    jumpTo(std::max(video_->currentTime() - kJumpLength, 0.0F), TapZone::Left);
}

void VelunarViewScene::nextPhrase() {
    // While the duration is unknown it is 0, and the min below would send a jump from 40 seconds
    // to 0 and not to 50.
    if (video_->duration() > 0) {
        jumpTo(std::min(video_->currentTime() + kJumpLength, video_->duration()), TapZone::Right);
    }
}

void VelunarViewScene::jumpTo(float seconds, TapZone zone) {
    video_->seekTo(seconds);
    // Set here because the tick passes the time on only while the video plays.
    setCurTime(seconds);
    setEpisodeLastPlaybackTime(truncateToInt(seconds));

    const bool isBack = zone == TapZone::Left;
    // The sign stands in the middle of its side zone, at 0.1 or 0.9 of the width.
    const double zoneMiddle = isBack ? kSideZoneShare / 2 : 1 - kSideZoneShare / 2;
    addAt(*this, createJumpSign(isBack), anchor::kCenter, {width() * zoneMiddle, height() / 2});
}

void VelunarViewScene::startFullscreenAction() {
    // Each call starts the wait afresh, so that one hide at most is pending.
    stopAutoHide();
    const auto hide = [this] {
        if (hasStarted_) {
            stopBars();
            changeToolbarVisible();
        }
    };
    runAction(act::sequence({act::delay(kAutoHideDelay), act::call(hide)}), kAutoHideTag);
}

void VelunarViewScene::stopAutoHide() {
    stopActionsByTag(kAutoHideTag);
}

void VelunarViewScene::stopBars() {
    stopAutoHide();
    topPanel()->stopAllActions();
    toolbar_->stopAllActions();
}

void VelunarViewScene::changeToolbarVisible() {
    isToolbarShown_ = !isToolbarShown_;
    moveBars(isToolbarShown_, kBarTravel);
    if (isToolbarShown_) {
        startFullscreenAction();
    }
}

/// Places the bars at once, and leaves what the next toggle does as it is.
void VelunarViewScene::setToolbarVisible(bool visible) {
    stopBars();
    moveBars(visible, 0);
}

void VelunarViewScene::moveBars(bool visible, double seconds) {
    // With a height of 1080 and a top panel of 100, the panel stands at 980 when shown and at
    // 1080, just past the edge, when hidden.
    moveBar(*topPanel(), visible ? height() - topPanel()->height() : height(), seconds);
    moveBar(*toolbar_, visible ? 0 : -toolbar_->height(), seconds);
    // Once the bars have been moved, the next tap counts as a first one again.
    tapCounts_.clear();
}

}  // namespace velunar
