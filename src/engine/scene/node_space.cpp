/*
 * Turns a node's placement into transforms and fits its scale to a wanted size.
 * `toParentTransform` combines scale, rotation, anchor and position, `toWorldTransform` chains
 * these up to the root, and `toLocal` inverts that chain for a point. The size is clamped once,
 * when it is set, so the code that divides by it or multiplies it need only rule out zero.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Far beyond any real layout, and small enough that sums of sizes stay finite.
constexpr float kMaxSide = 1e8F;

// NaN fails the comparison, so it becomes 0 just as a negative side does, while infinity becomes
// `kMaxSide`.
float sensibleSide(float side) {
    return side > 0 ? std::min(side, kMaxSide) : 0;
}

}  // namespace

void Node::place(Vec2 anchor, Vec2 position) {
    setAnchor(anchor);
    setPosition(position);
}

void Node::setContentSize(Size size) {
    if (change(size_, Size{sensibleSide(size.width), sensibleSide(size.height)}) && parent_) {
        parent_->onChildrenChanged(*this);
    }
}

// Measured against the unscaled size, so repeated calls do not add up: a node 200 wide asked for
// 50 gets 0.25 each time. Without a width the scale stays as it was.
void Node::scaleToWidth(double width) {
    if (size_.width > 0) {
        setScale(width / size_.width);
    }
}

void Node::scaleToHeight(double height) {
    if (size_.height > 0) {
        setScale(height / size_.height);
    }
}

void Node::stretchTo(Size size) {
    if (!size_.isEmpty()) {
        setScale(size.width / size_.width, size.height / size_.height);
    }
}

Transform Node::toParentTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const double radians = rotation_ * std::numbers::pi / 180;
        // Positive degrees turn clockwise where y points up: at 90 the x axis becomes (0, -1).
        transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale_.x;
        transform.yAxis = Vec2{std::sin(radians), std::cos(radians)} * scale_.y;
    }
    const Vec2 pivot = size_.at(anchor_);
    // Chosen so that the anchor point lands on the position whatever the scale: with the pivot at
    // (50, 50), scale 2 and position (200, 200), the origin is (100, 100). Placed by its corner,
    // the node has that corner at the position only while unscaled and unrotated, since it still
    // turns and grows about the pivot.
    transform.origin = (isPlacedByCorner_ ? position_ + pivot : position_) - transform.turn(pivot);
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
    constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
    const std::optional<Transform> inverse = toWorldTransform().inverse();
    // A scale of 0 leaves no inverse. NaN fails every ordered comparison, so the point lies within
    // no bounds.
    return inverse ? inverse->apply(worldPoint) : Vec2{kNowhere, kNowhere};
}

}  // namespace engine
