/*
 * Covers the screen, sorts finished taps by whether they fall in the content rectangle, and
 * animates a panel through the dimmer. `addDimmer` must come before `growIn` and `shrinkOut`,
 * which use the dimmer unchecked.
 */
#include "ui/base_popup.h"

#include "core/back_key.h"
#include "engine/scene/stage.h"
#include "ui/dimmer.h"

namespace velunar {
using namespace engine;

bool ZudedeVuvorodBasePopup::init(Ref* opener) {
    setContentSize(visibleSize());
    setTouchEnabled(true);
    initUI(opener);
    addTouchEventListener([this](Widget* sender, TouchPhase phase) { touchEvent(sender, phase); });
    return true;
}

void ZudedeVuvorodBasePopup::touchEvent(Widget* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    // The rectangle is kept in world space, so the touch is converted before the test.
    if (contentRect_.contains(toWorld(sender->touch().position))) {
        hitInContentRect();
    } else {
        hitOutContentRect();
    }
}

void ZudedeVuvorodBasePopup::setContentRect(const Node* node) {
    contentRect_ = {node->toWorld({}), node->contentSize()};
}

void ZudedeVuvorodBasePopup::addDimmer() {
    dimmer_ = addChild(Dimmer::create());
}

void ZudedeVuvorodBasePopup::growIn(Node& panel) {
    dimmer_->growIn(panel);
}

void ZudedeVuvorodBasePopup::shrinkOut(Node& panel) {
    // Sets the flag and reads its former value in one step, so a repeated call ends here and the
    // animation starts once.
    if (std::exchange(isClosing_, true)) {
        return;
    }
    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    setTouchEnabled(false);
    dimmer_->shrinkOut(panel);
}

}  // namespace velunar
