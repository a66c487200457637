/*
 * Shows one picture in a frame over a dimmed screen; initUI() makes the frame that setSprite()
 * fills and close() shrinks, so it has to run first.
 */
#include "ui/screen_popup.h"

#include "core/back_key.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kLargestShare = 0.8;  // of the screen, either way

}  // namespace

void ScreenPopup::initUI(Ref*) {
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &ScreenPopup::close);
    addDimmer();
    frame_ = addCentered(*this, Layout::create());
}

void ScreenPopup::setSprite(Texture* texture) {
    const Size allowed = contentSize() * kLargestShare;
    Sprite* still = Sprite::create();
    still->setTexture(texture);
    // Width first, then height if needed: with 800 by 400 allowed, a 400 by 300 still becomes 800
    // by 600, then about 533 by 400.
    still->scaleToWidth(allowed.width);
    if (still->scaledSize().height > allowed.height) {
        still->scaleToHeight(allowed.height);
    }
    frame_->setContentSize(still->scaledSize());
    addCentered(*frame_, still);
    growIn(*frame_);
}

}  // namespace velunar
