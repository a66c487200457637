/*
 * Wraps the caller's touch listener so that, once it has handled the end of a touch, a translucent
 * sprite of the normal picture is added to the button, where it grows, fades and removes itself.
 */
#include "ui/button_cool_effect.h"

#include "engine/actions/actions.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr std::uint8_t kGhostOpacity = 100;
constexpr double kGhostScale = 1.42;
constexpr double kGhostSeconds = 0.5;

}  // namespace

ButtonCoolEffect* ButtonCoolEffect::create(const Pictures& pictures) {
    auto* button = make<ButtonCoolEffect>();
    button->setPictures(pictures);
    return button;
}

void ButtonCoolEffect::addTouchEventListener(TouchListener listener) {
    Button::addTouchEventListener([this, listener = std::move(listener)](Widget* sender, TouchPhase phase) {
        notify(listener, sender, phase);
        // A cancelled touch shows nothing, nor does a button without a normal picture, which
        // leaves nothing to copy.
        if (phase == TouchPhase::Ended && normalTexture()) {
            releaseGhost();
        }
    });
}

void ButtonCoolEffect::releaseGhost() {
    Sprite* ghost = addCentered(*this, Sprite::create(normalTexture()));
    ghost->setOpacity(kGhostOpacity);
    ghost->runAction(
        act::sequence({act::together({act::fadeOut(kGhostSeconds), act::scaleTo(kGhostSeconds, kGhostScale)}),
                       act::removeSelf()}));
}

}  // namespace velunar
