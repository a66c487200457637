/*
 * Lays a tick over a button and flips its visibility on a tap. That visibility is itself the
 * selected state, so there is no second flag to keep in step.
 */
#include "engine/widgets/check_box.h"

#include "engine/scene/sprite.h"

namespace engine {

CheckBox::CheckBox(const std::string& boxPicture, const std::string& tickPicture) {
    setPictures({.normal = boxPicture});
    Sprite* tick = addChild(Sprite::create());
    tick->setTexture(tickPicture);
    tick->setPosition(contentSize().center());
    tick_ = tick;
    setSelected(false);
}

void CheckBox::onTouchEnded(const Touch& touch) {
    Button::onTouchEnded(touch);
    // A finger lifted outside the box changes nothing.
    if (hitTest(touch.position)) {
        setSelected(!isSelected());
        notify(selectionListener_, this, isSelected() ? Event::Selected : Event::Unselected);
    }
}

}  // namespace engine
