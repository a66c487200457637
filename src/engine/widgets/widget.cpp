/*
 * Turns raw touches into pressed states and phases for a listener. The touch handlers all end in
 * report(), which stores the touch and the state before it tells anyone, so callbacks see current
 * values. Subclasses extend cloning through createCloneInstance() and copySpecialProperties().
 */
#include "engine/widgets/widget.h"

namespace engine {

void Widget::onTap(std::function<void()> action) {
    setTouchEnabled(true);
    addTouchEventListener([action = std::move(action)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) {
            action();
        }
    });
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(isEnabled_, enabled) != enabled) {
        onStateChanged();
    }
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    // A null instance makes the clone null. The listener and the enabled state are not copied
    // here.
    if (copy) {
        copy->setName(name());
        copy->setTag(tag());
        copy->setContentSize(contentSize());
        copy->place(anchor(), position());
        copy->setScale(scale().x, scale().y);
        copy->copySpecialProperties(*this);
        copy->setVisible(isVisible());
    }
    return copy;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    return isInTouchArea(*this, worldPoint);
}

bool Widget::isInTouchArea(const Node& node, Vec2 worldPoint) const {
    const Size area = node.contentSize() * touchAreaScale_;
    // The area grows about the centre of the node: a size of 100 by 40 scaled by 1.5 reaches from
    // (-25, -10) to (125, 50).
    return Rect{node.contentSize().center() - area.center(), area}.contains(node.toLocal(worldPoint));
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!hitTest(touch.position)) {
        return false;
    }
    report(touch, TouchPhase::Began, true);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    report(touch, TouchPhase::Moved, hitTest(touch.position));
}

void Widget::onTouchEnded(const Touch& touch) {
    // A finger lifted outside cancels the touch, so sliding off a widget avoids its tap action.
    report(touch, hitTest(touch.position) ? TouchPhase::Ended : TouchPhase::Cancelled, false);
}

void Widget::onTouchCancelled(const Touch& touch) {
    report(touch, TouchPhase::Cancelled, false);
}

void Widget::report(const Touch& touch, TouchPhase phase, bool isPressed) {
    touch_ = touch;
    if (std::exchange(isPressed_, isPressed) != isPressed) {
        onStateChanged();
    }
    notify(listener_, this, phase);
}

}  // namespace engine
