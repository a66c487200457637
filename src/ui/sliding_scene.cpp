/*
 * Moves a whole screen up into view and down again, with a title and a cross in its top panel. The
 * back key and the cross both end in close(), which a flag limits to one run.
 */
#include "ui/sliding_scene.h"

#include "core/back_key.h"
#include "core/screen_metrics.h"
#include "engine/actions/actions.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kSlideSeconds = 0.75;
constexpr char kCross[] = "ZudedeVuvorodVelunar/search_cross.png";

}  // namespace

bool SlidingScene::initWithTitle(const std::string& title) {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &SlidingScene::close);
    setTouchEnabled(true);

    // The panel must exist before the title and the cross are put on it.
    createTopPanel();
    addTopPanelTitle(title);
    addCloseButton();

    setY(-height());
    runAction(act::moveTo(kSlideSeconds, {}, Ease::ExponentialOut));
    return true;
}

void SlidingScene::addCloseButton() {
    Layout& panel = *topPanel();
    Button* button = createTapArea({panel.height(), panel.height()}, [this] { close(); });
    // The inset keeps the button clear of a cutout at the right edge of the screen.
    addAt(panel, button, anchor::kBottomRight, {panel.width() - SafeAreaInsetsHelper::getRight(), 0});
    addCentered(*button, iconOfWidth(kCross, button->width() / 2));
}

void SlidingScene::close() {
    if (std::exchange(isClosing_, true)) {
        return;
    }
    // The back key is given up at once, not after the slide, so a press during those 0.75 seconds
    // is not spent on a screen that is leaving.
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    onClose();
    // Closing may begin during the slide in, whose move would otherwise go on pulling the screen
    // upwards.
    stopAllActions();
    runAction(
        act::sequence({act::moveTo(kSlideSeconds, {0, -height()}, Ease::ExponentialOut), act::removeSelf()}));
}

}  // namespace velunar
