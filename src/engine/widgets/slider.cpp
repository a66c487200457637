/*
 * Turns the x of a touch into a whole percent and lays out the bar, the progress and the ball from
 * it. Touches go through slideTo(), which tells the listener, while setPercent() only moves the
 * parts. A new size places them again, as their positions derive from the width.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture_cache.h"

namespace engine {
namespace {

NineSlice* createBar(const std::string& picture) {
    NineSlice* bar = NineSlice::create();
    bar->setTexture(TextureCache::get().load(picture));
    bar->setAnchor(anchor::kBottomLeft);
    return bar;
}

}  // namespace

Slider::Slider(const Pictures& pictures)
    : bar_(addChild(createBar(pictures.bar))),
      progress_(addChild(createBar(pictures.progress))),
      ball_(addChild(Sprite::create())) {
    ball_->setTexture(pictures.ball);
    setAnchor(anchor::kCenter);
    setTouchEnabled(true);
    setPassesTouchesUp(false);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    placeParts();
}

void Slider::setContentSize(Size size) {
    Widget::setContentSize(size);
    placeParts();
}

bool Slider::hitTest(Vec2 worldPoint) const {
    // At 0 and 100 percent the ball is positioned on an end of the bar, so the part of it that
    // sticks out must count as well.
    return Widget::hitTest(worldPoint) || isInTouchArea(*ball_, worldPoint);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) {
        return false;
    }
    // The touch listener has already heard of the touch with the old percent. On a move, the
    // percent changes first.
    slideTo(percentAt(touch.position));
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (const int percent = percentAt(touch.position); percent != percent_) {
        slideTo(percent);
    }
    Widget::onTouchMoved(touch);
}

int Slider::percentAt(Vec2 worldPoint) const {
    // On a width of 200, x = 57 is 28.5 and rounds to 29. Touches past either end give 0 or 100.
    return std::clamp(truncateToInt(std::round(100 * toLocal(worldPoint).x / width())), 0, 100);
}

void Slider::slideTo(int percent) {
    setPercent(percent);
    notify(percentListener_, this, Event::PercentChanged);
}

void Slider::placeParts() {
    const double reached = width() * percent_ / 100.0;
    bar_->setContentSize(contentSize());
    progress_->setContentSize({reached, height()});
    ball_->setPosition({reached, height() / 2});
}

}  // namespace engine
