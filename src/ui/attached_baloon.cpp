/*
 * Places a balloon's body and triangle against a rectangle noted in `init`, and runs its opening
 * and closing. `open` builds the body and the triangle, positions them and lets the body grow
 * through the dimmer; the content stays hidden until then. Position updates do nothing before the
 * triangle exists.
 */
#include "ui/attached_baloon.h"

#include <algorithm>

#include "engine/graphics/texture_cache.h"
#include "engine/scene/stage.h"
#include "ui/dimmer.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

/// The triangle has its picture's size on a screen whose longer side is this long.
constexpr double kTriangleDesignSide = 1024;

// The part of the screen that the body keeps to, in shares of its width or height.
constexpr double kNearEdge = 0.025;
constexpr double kFarEdge = 0.975;

/// The x of the anchor point that keeps a body of `width`, pinned at `x`, inside the screen.
double anchorXFor(double x, double width) {
    const double left = visibleSize().width * kNearEdge;
    const double right = visibleSize().width * kFarEdge;
    // On a screen 1000 wide the limits are 25 and 975. A body 400 wide pinned at 100 gets 0.1875
    // and so starts at 25; pinned at 900 it gets 0.8125 and ends at 975.
    if (x - width / 2 < left) {
        return (x - left) / width;
    }
    return x + width / 2 > right ? 1 - (right - x) / width : 0.5;
}

}  // namespace

bool AttachedToNodeBaloon::init(Node* anchorNode) {
    _anchor_rect = {anchorNode->toWorld({}), anchorNode->contentSize()};
    coverScreen();
    return true;
}

void AttachedToNodeBaloon::open(const Size& size, Layout* content) {
    IBaloon::open(size, content);
    addBody(size);
    _triangle = addAt(*this, createIcon(_triangle_picture), anchor::kBottom, {});
    _triangle->setScale(std::max(width(), height()) / kTriangleDesignSide);
    // Needs both the body and the triangle, so it follows their creation.
    updateBaloonPositionWithNewSize(size);
    addCentered(*_background, content)->setVisible(false);

    setTouchEnabled(true);
    _closes_on_outside_touch = true;
    // The callback holds a reference of its own to the content, which therefore still exists when
    // the growth ends.
    _dimmer->growIn(*_background, Dimmer::kSeconds, [this, content = RefPtr(content)] {
        content->setVisible(true);
        content->setSwallowsTouches(true);
        notify(_opened_func);
    });
    notify(_start_open_func);
}

void AttachedToNodeBaloon::addBody(Size size) {
    _background = addChild(NineSlice::create());
    _background->setTexture(TextureCache::get().load(_background_picture));
    _background->setContentSize(size);
    _background->setScale(0);
    _background->setGlobalZ(kBodyGlobalZ);
}

void AttachedToNodeBaloon::close() {
    shrinkAway(_background);
}

void AttachedToNodeBaloon::updateBaloonPositionWithNewSize(const Size& size) {
    // Without a triangle the vectors below would stay unwritten and there would be nothing to
    // place.
    if (!_triangle) {
        return;
    }
    Vec2 position;
    Vec2 anchorPoint;
    Vec2 trianglePosition;
    correctBaloonPosition(size, position, anchorPoint, trianglePosition);
    _background->place(anchorPoint, position);
    _triangle->setPosition(trianglePosition);
}

void AttachedToNodeBaloon::correctBaloonPosition(const Size& size, Vec2& position, Vec2& anchorPoint,
                                                 Vec2& trianglePosition) {
    bool unused = false;
    correctBaloonPosition(_anchor_rect, size, position, anchorPoint, trianglePosition, unused);
}

void AttachedToNodeBaloon::correctBaloonPosition(const Rect& anchorRect, const Size& size, Vec2& position,
                                                 Vec2& anchorPoint, Vec2& trianglePosition, bool& /*flag*/) {
    if (!_triangle) {
        return;
    }
    const double gap = _triangle->scaledSize().height;
    const double x = anchorRect.center().x;
    // With a screen height of 1000, a gap of 20 and a body 200 high, a node whose top is at 700
    // needs 920 of the 975 allowed, so the body stands on 720. If its top is at 900 and its bottom
    // at 850, the body hangs from 830 and the triangle fills 830 to 850.
    const bool fitsAbove = anchorRect.top() + gap + size.height <= visibleSize().height * kFarEdge;

    position = {x, fitsAbove ? anchorRect.top() + gap : anchorRect.bottom() - gap};
    anchorPoint = {anchorXFor(x, size.width), fitsAbove ? 0 : 1};
    trianglePosition = {x, fitsAbove ? anchorRect.top() : position.y};
    _triangle->setFlippedVertically(fitsAbove);
}

bool AttachedToNodeBaloon::onTouchBegan(const Touch& touch) {
    // The flag is tested first, because the body is null until the balloon opens.
    if (!_closes_on_outside_touch || _background->worldBox().contains(touch.position)) {
        return IBaloon::onTouchBegan(touch);
    }
    // Touches are turned off before closing, so that another touch during the animation does not
    // close it again.
    setTouchEnabled(false);
    close();
    return false;
}

}  // namespace velunar
