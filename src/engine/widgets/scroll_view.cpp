/*
 * Scrolls an inner container by changing its position along one axis. Drags, glides, coasts and
 * the spring back all move it through scrollChildren(), which keeps it in range when there is no
 * bounce and tells the listener. Each frame update() runs one of three courses: measuring the
 * speed of a drag, continuing a timed glide, or coasting and springing back. Offsets run from
 * lowestOffset(), which is zero or less, up to 0.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/stage.h"
#include "engine/scene/touch_dispatcher.h"

namespace engine {
namespace {

// Rates are per second: a quantity falls to 1/e of itself in 1/rate seconds.
constexpr float kCoastingDrag = 2.5F;
constexpr float kOvershootDrag = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedForgettingRate = 30;

// Points a second.
constexpr float kRestingSpeed = 20;
constexpr float kCatchableSpeed = 200;
constexpr float kTopSpeed = 8000;

constexpr float kPullResistance = 0.5F;
constexpr float kNegligibleDistance = 0.5F;
constexpr float kWheelStep = 120;
constexpr double kWheelSeconds = 0.1;

float decayed(float value, float rate, float seconds) {
    return value * std::exp(-rate * seconds);
}

}  // namespace

ScrollView* ScrollView::create(Axis direction, Size size) {
    auto* view = make<ScrollView>();
    view->setDirection(direction);
    view->setContentSize(size);
    return view;
}

ScrollView::ScrollView() : inner_(addChild(Node::create())) {
    setChildHolder(inner_);
    setClipsChildren(true);
    setTouchEnabled(true);
    setUpdatesEveryFrame(true);
}

void ScrollView::setInnerSize(Size size) {
    const Size before = innerSize();
    inner_->setContentSize({std::max(width(), size.width), std::max(height(), size.height)});
    // Holds the top edge, which is y plus height: growing from 500 to 800 takes y from -100 to
    // -400.
    inner_->setY(inner_->y() + before.height - inner_->height());
    // A smaller container may now lie outside its range, so motion stops and the overshoot is
    // removed at once, without an event.
    if (inner_->height() < before.height || inner_->width() < before.width) {
        stopScrolling();
        inner_->setPosition(inner_->position() - vectorOf(overshootAt(offset())));
    }
}

void ScrollView::setContentSize(Size size) {
    const float formerHeight = height();
    Layout::setContentSize(size);
    // The container's y counts from the bottom of the view, so it takes up the change in height to
    // keep the same content at the top. Passing the inner size again then makes the container at
    // least as large as the new view.
    inner_->setY(inner_->y() + height() - formerHeight);
    setInnerSize(innerSize());
}

void ScrollView::jumpToBottom() {
    stopScrolling();
    inner_->setY(0);
}

void ScrollView::scrollToBottom(double seconds) {
    glideBy(-inner_->y(), seconds);
}

void ScrollView::scrollToPercentHorizontal(double percent, double seconds) {
    // Negative percents and NaN count as 0. With a lowest offset of -800, 25 percent leads to an
    // offset of -200.
    const float share = percent > 0 ? static_cast<float>(std::min(percent / 100, 1.0)) : 0;
    glideBy(lowestOffset() * share - inner_->x(), seconds);
}

void ScrollView::stopScrolling() {
    speed_ = 0;
    glideDistance_ = 0;
    glideSeconds_ = 0;
    movingTouch_ = std::nullopt;
}

bool ScrollView::scrollChildren(float dx, float dy) {
    float target = offset() + along({dx, dy});
    if (!bounces_) {
        target -= overshootAt(target);
    }
    // Without bounce, a target equal to the offset means that the end is reached. coast() drops
    // its speed on this false.
    if (!std::isfinite(target) || target == offset()) {
        return false;
    }
    direction_ == Axis::Horizontal ? inner_->setX(target) : inner_->setY(target);
    notify(scrollListener_, this, Event::Scrolled);
    return true;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    isDragged_ = false;
    return Layout::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (isDragged_) {
        const float distance = along(toLocal(touch.position) - toLocal(touch.previous));
        // The sum takes the finger's full distance, even where resistance halves the movement. It
        // must stay finite because the speed is made from it, while scrollChildren() refuses a bad
        // distance by itself.
        draggedThisFrame_ += std::isfinite(distance) ? distance : 0;
        scrollBy(overshootAt(offset() + distance) == 0 || !bounces_ ? distance : distance * kPullResistance);
    }
    Layout::onTouchMoved(touch);
}

bool ScrollView::canScroll(Axis axis) const {
    return axis == direction_ && (bounces_ || lowestOffset() < -kNegligibleDistance);
}

bool ScrollView::isCoasting() const {
    return std::abs(speed_) > kCatchableSpeed;
}

void ScrollView::onDragBegan() {
    // Comes first, since it also clears the touch that is recorded next.
    stopScrolling();
    movingTouch_ = Stage::get().touchToAnswer();
    isDragged_ = true;
    draggedThisFrame_ = 0;
}

bool ScrollView::onWheel(Vec2 notches) {
    if (along(notches) == 0 || lowestOffset() > -kNegligibleDistance) {
        return false;
    }
    // What is left of the current glide is added, so quick notches build up. At -300 with -80
    // still to go, one more notch of +1 aims at -500, or at the end of the range if that is
    // nearer.
    const float target = offset() + glideDistance_ - along(notches) * kWheelStep;
    glideBy(target - overshootAt(target) - offset(), kWheelSeconds);
    return true;
}

void ScrollView::update(float seconds) {
    // Asked of the dispatcher, so that the view lets go however the touch ends.
    isDragged_ = isDragged_ && TouchDispatcher::get().isHolding(*this);
    // trackSpeed() divides by the seconds.
    if (seconds <= 0) {
        return;
    }
    // A fling glides on at the display's rate, while a scroll that the program set off may wait for a video.
    const Stage::TouchResponse response(movingTouch_);
    if (isDragged_) {
        trackSpeed(seconds);
    } else if (glideSeconds_ > 0) {
        glide(seconds);
    } else {
        coast(seconds);
        springBack(seconds);
    }
}

Vec2 ScrollView::vectorOf(float distance) const {
    return direction_ == Axis::Horizontal ? Vec2{distance, 0} : Vec2{0, distance};
}

float ScrollView::lowestOffset() const {
    // With a view 300 high and a container of 1000, a limit of 400 raises the lowest offset from
    // -700 to -100.
    const float reachableHeight = std::min(inner_->height(), heightLimit_.value_or(inner_->height()));
    return std::min(0.0F, along({width() - inner_->width(), height() - reachableHeight}));
}

float ScrollView::overshootAt(float offset) const {
    // Zero within the range, otherwise the signed distance past the nearer end. If the lowest
    // offset is -200, then -230 gives -30 and 20 gives 20.
    return offset - std::clamp(offset, lowestOffset(), 0.0F);
}

bool ScrollView::scrollBy(float distance) {
    const Vec2 step = vectorOf(distance);
    return scrollChildren(step.x, step.y);
}

void ScrollView::glideBy(float distance, double seconds) {
    stopScrolling();
    movingTouch_ = Stage::get().touchToAnswer();
    glideDistance_ = distance;
    // update() would not see a duration of zero as a glide, so the distance would never be
    // covered.
    glideSeconds_ = std::max(static_cast<float>(seconds), kTimeTolerance);
}

/// A running average, so that a finger that comes to rest before it lifts throws nothing.
void ScrollView::trackSpeed(float seconds) {
    const float latest = std::exchange(draggedThisFrame_, 0) / seconds;
    // The old speed fades towards the latest one. For a finger that stops at 600 points a second,
    // frames of 1/30 second leave about 221, then 81.
    speed_ =
        std::clamp(latest + decayed(speed_ - latest, kSpeedForgettingRate, seconds), -kTopSpeed, kTopSpeed);
}

void ScrollView::glide(float seconds) {
    // Each frame takes its share of the time left, which keeps the speed even: 100 points over 0.1
    // seconds go in steps of 25 at 0.025 seconds a frame. The cap stops a long last frame from
    // overshooting.
    const float step = glideDistance_ * std::min(1.0F, seconds / glideSeconds_);
    glideDistance_ -= step;
    glideSeconds_ -= seconds;
    scrollBy(step);
}

void ScrollView::coast(float seconds) {
    // Beyond an end the coast is braked twelve times as hard, so that springBack() soon prevails.
    speed_ = decayed(speed_, overshootAt(offset()) == 0 ? kCoastingDrag : kOvershootDrag, seconds);
    if (std::abs(speed_) < kRestingSpeed || !scrollBy(speed_ * seconds)) {
        speed_ = 0;
    }
}

void ScrollView::springBack(float seconds) {
    const float overshoot = overshootAt(offset());
    if (overshoot != 0) {
        const float remaining = decayed(overshoot, kSpringRate, seconds);
        // Without bounce, or within half a point of the end, the whole overshoot goes at once.
        // Otherwise 40 points shrink to about 22 in 0.05 seconds.
        scrollBy(bounces_ && std::abs(remaining) > kNegligibleDistance ? remaining - overshoot : -overshoot);
    }
}

}  // namespace engine
