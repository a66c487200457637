#pragma once

#include <optional>

#include "engine/widgets/layout.h"

namespace engine {

/// A window onto a larger inner container, to which children and look-ups go.
///
/// The container is never smaller than the view. Its y is 0 when its bottom shows, and the view's height
/// minus its own when its top does.
class ScrollView : public Layout, public Scroller {
public:
    enum class Event { Scrolled };
    using Listener = std::function<void(ScrollView* sender, Event event)>;

    static ScrollView* create(Axis direction, Size size);

    /// Vertical and without bounce. A fling always coasts.
    ScrollView();

    void setDirection(Axis direction) { direction_ = direction; }

    /// Whether the content can be pulled beyond its ends, from where it springs back.
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }

    /// Keeps the container's top edge in place, as far as it can, and does not move its children.
    void setInnerSize(Size size);
    Size innerSize() const { return inner_->contentSize(); }
    Node& innerContainer() const { return *inner_; }

    /// While set, only the lowest `limit` points of the container can be brought into view.
    void setContentHeightLimit(std::optional<float> limit) { heightLimit_ = limit; }

    /// Adds a child to the view itself, where it does not scroll.
    void addFixedChild(Node* child, int z) { addOwnChild(child, z); }

    /// The listener hears of every step of a drag, a coast, a bounce or a timed scroll; not of a jump.
    virtual void addEventListener(Listener listener) { scrollListener_ = std::move(listener); }

    void jumpToBottom();
    void scrollToBottom(double seconds);

    /// 0 is the left end, 100 the right. At an even speed.
    void scrollToPercentHorizontal(double percent, double seconds);

    /// Ends a coast or a timed scroll.
    void stopScrolling();

    /// Moves the container along the view's direction, as far as it may go. False if it did not move.
    virtual bool scrollChildren(float dx, float dy);

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    bool canScroll(Axis axis) const override;
    bool isCoasting() const override;
    void onDragBegan() override;
    bool onWheel(Vec2 notches) override;

protected:
    void update(float seconds) override;

private:
    // Distances and speeds are along the view's direction, in the sense of the container's position.
    float along(Vec2 vector) const { return direction_ == Axis::Horizontal ? vector.x : vector.y; }
    Vec2 vectorOf(float distance) const;
    float offset() const { return along(inner_->position()); }
    float lowestOffset() const;
    float overshootAt(float offset) const;
    bool scrollBy(float distance);
    void glideBy(float distance, double seconds);

    void trackSpeed(float seconds);
    void glide(float seconds);
    void coast(float seconds);
    void springBack(float seconds);

    Node* inner_;
    Axis direction_ = Axis::Vertical;
    bool bounces_ = false;
    std::optional<float> heightLimit_;
    Listener scrollListener_;

    bool isDragged_ = false;
    float draggedThisFrame_ = 0;
    float speed_ = 0;  // points a second
    float glideDistance_ = 0;
    float glideSeconds_ = 0;
    std::optional<double> movingTouch_;  // that set off the coast, bounce or timed scroll under way, if any
};

}  // namespace engine
