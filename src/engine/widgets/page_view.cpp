/*
 * Lays pages side by side and shifts the row by the displacement of the current page. A drag
 * changes that displacement, and its end or a wheel notch may change the current page. After that,
 * update() shrinks the displacement to zero, so turning and falling back share one animation.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kSettlingRate = 14;  // per second
constexpr float kPullResistance = 0.3F;
constexpr float kNegligibleDistance = 0.5F;

}  // namespace

PageView::PageView() {
    setClipsChildren(true);
    setTouchEnabled(true);
    setUpdatesEveryFrame(true);
}

void PageView::addPage(Layout* page) {
    pages_.emplace_back(addChild(page));
    placePages();
}

void PageView::setContentSize(Size size) {
    Layout::setContentSize(size);
    placePages();
}

void PageView::onTouchMoved(const Touch& touch) {
    const float distance = toLocal(touch.position).x - toLocal(touch.previous).x;
    // A distance that is not finite would stay in the displacement and spoil the place of every
    // page.
    if (isDragged_ && std::isfinite(distance)) {
        // Pulling the first page right or the last page left meets resistance: 10 points of drag
        // move it by 3.
        const bool isBeyondEnd = current_ == (displacement_ + distance > 0 ? 0 : pageCount() - 1);
        displacement_ += isBeyondEnd ? distance * kPullResistance : distance;
        placePages();
    }
    Layout::onTouchMoved(touch);
}

void PageView::onTouchEnded(const Touch& touch) {
    settlingTouch_ = Stage::get().touchToAnswer();
    const float travel = toLocal(touch.position).x - toLocal(touch.start).x;
    if (std::exchange(isDragged_, false) && std::abs(travel) >= threshold_.value_or(width() / 2)) {
        turnBy(travel < 0 ? +1 : -1);
    }
    Layout::onTouchEnded(touch);
}

void PageView::onTouchCancelled(const Touch& touch) {
    settlingTouch_ = Stage::get().touchToAnswer();
    isDragged_ = false;
    Layout::onTouchCancelled(touch);
}

bool PageView::onWheel(Vec2 notches) {
    // A wheel gives many notches at once; one page is turned, and the next only when that has nearly settled.
    const float forwards = notches.x - notches.y;
    if (forwards != 0 && std::abs(displacement_) < width() / 20) {
        settlingTouch_ = Stage::get().touchToAnswer();
        turnBy(forwards > 0 ? +1 : -1);
    }
    return pages_.size() > 1;
}

void PageView::update(float seconds) {
    if (!isDragged_ && displacement_ != 0) {
        const Stage::TouchResponse response(settlingTouch_);
        // The exponential makes the slide independent of the frame rate: 0.05 seconds leave about
        // half the distance, in one frame or in several.
        displacement_ *= std::exp(-kSettlingRate * seconds);
        if (std::abs(displacement_) < kNegligibleDistance) {
            displacement_ = 0;
        }
        placePages();
    }
}

void PageView::turnBy(int step) {
    if (current_ + step >= 0 && current_ + step < pageCount()) {
        current_ += step;
        // Makes up for the new index, so that nothing jumps. With a width of 300, a page 0 dragged
        // to -160 gives way to page 1 at 140, which still puts page 0 at -160.
        displacement_ += static_cast<float>(step) * width();
        pageTurningEvent();
    }
}

void PageView::placePages() {
    for (int i = 0; i < pageCount(); ++i) {
        pages_[i]->place(anchor::kBottomLeft,
                         {static_cast<float>(i - current_) * width() + displacement_, 0});
    }
}

}  // namespace engine
