#pragma once

#include <functional>

#include "engine/base/notify.h"
#include "engine/scene/node.h"

namespace engine {

class Widget;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

using TouchListener = std::function<void(Widget* sender, TouchPhase phase)>;

/// A node that claims the touches on it and reports them. A release inside it is `Ended`; a release
/// outside, or a touch that a scroller takes over, is `Cancelled`.
class Widget : public Node {
public:
    /// A widget keeps one listener; this replaces the one before.
    virtual void addTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }

    /// Enables touch, and listens for `TouchPhase::Ended` alone.
    void onTap(std::function<void()> action);

    /// A disabled widget lets touches pass. Its children are not affected.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return isEnabled_; }

    /// Scales the area that takes touches about its centre.
    void setTouchAreaScale(double scale) { touchAreaScale_ = static_cast<float>(scale); }

    /// The touch being reported, or else the last one.
    const Touch& touch() const { return touch_; }
    bool isPressed() const { return isPressed_; }

    /// A widget of the same kind, place and size, without the children. Null for a kind that has no clones.
    Widget* clone() const;

    bool takesTouches() const override { return isEnabled_ && isTouchEnabled(); }
    bool hitTest(Vec2 worldPoint) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Called when the widget has been pressed, released, enabled or disabled.
    virtual void onStateChanged() {}

    virtual Widget* createCloneInstance() const { return nullptr; }
    virtual void copySpecialProperties(const Widget& /*original*/) {}

    /// Whether `worldPoint` is in the rectangle of `node`, scaled like this widget's touch area.
    bool isInTouchArea(const Node& node, Vec2 worldPoint) const;

private:
    void report(const Touch& touch, TouchPhase phase, bool isPressed);

    TouchListener listener_;
    Touch touch_;
    float touchAreaScale_ = 1;
    bool isEnabled_ = true;
    bool isPressed_ = false;
};

}  // namespace engine
