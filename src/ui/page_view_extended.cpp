/*
 * Keeps a row of circles in step with the pages of the base page view. Adding a page or resizing
 * the view lays out the whole row at once, while turning a page only animates the two circles
 * concerned. Both ways take their sizes from circleScale, which the layout works out, so a circle
 * ends its animation at the size that the next layout would give it.
 */
#include "ui/page_view_extended.h"

#include <algorithm>

#include "engine/actions/actions.h"

namespace velunar {
using namespace engine;

namespace {

constexpr int kCirclesZ = 2;
constexpr double kCircleShareOfHeight = 0.05;
constexpr double kWidestRowShare = 0.9;
constexpr double kCirclePitch = 1.4;  // diameters
constexpr float kCirclePictureSide = 52;
constexpr float kSelectedZoom = 1.2F;
constexpr double kTurnSeconds = 0.25;

}  // namespace

PageViewExtended::PageViewExtended() : circlesLayout(addChild(Layout::create(), kCirclesZ)) {
    // With the anchor in the middle, placeRow() sets the centre of the row, whatever its width.
    circlesLayout->setAnchor(anchor::kCenter);
}

void PageViewExtended::addPage(Layout* page) {
    // The base takes the page first, so that currentPageIndex() is up to date when the circles are
    // laid out.
    PageView::addPage(page);
    circleButtons.push_back(circlesLayout->addChild(createPageCircleButton()));
    updateSizeAndPositionCircleButtons();
}

void PageViewExtended::setContentSize(Size size) {
    PageView::setContentSize(size);
    updateSizeAndPositionCircleButtons();
}

void PageViewExtended::setCirclesPositionPercentY(float percent) {
    circlesPositionPercentY = percent;
    placeRow();
}

Button* PageViewExtended::createPageCircleButton() const {
    Button* circle = Button::create({.normal = "circle_activ.png", .disabled = "circle_neactiv.png"});
    circle->setColor(circlesColor);
    return circle;
}

void PageViewExtended::updateSizeAndPositionCircleButtons() {
    const int count = static_cast<int>(circleButtons.size());
    if (count == 0) {
        return;
    }
    // The row gets narrower circles once it would pass 90% of the width. In a view of 300 by 400,
    // five pages make 7 diameters: 400 * 0.05 * 7 = 140 is below 270, so a circle is 20 wide.
    // Twenty pages make 28 diameters, 560 is cut to 270, and a circle is about 9.6.
    const double diameters = count * kCirclePitch;
    circlesWidth =
        static_cast<float>(std::min(height() * kCircleShareOfHeight * diameters, width() * kWidestRowShare));
    circleSize = static_cast<float>(circlesWidth / diameters);
    circleScale = circleSize / kCirclePictureSide;
    circlesLayout->setContentSize({circlesWidth, circleSize});
    placeRow();

    for (int i = 0; i < count; ++i) {
        const bool isSelected = i == currentPageIndex();
        circleButtons[i]->setScale(scaleOfCircle(isSelected));
        // Half a pitch is left at either end: five circles of 20 in a row of 140 stand at 14, 42,
        // 70, 98 and 126.
        circleButtons[i]->setPosition({(i + 0.5) * circleSize * kCirclePitch, circleSize / 2});
        circleButtons[i]->setBright(isSelected);
    }
}

void PageViewExtended::pageTurningEvent() {
    PageView::pageTurningEvent();
    // selectedIndex still names the page that was left, so its circle must shrink before the index
    // is overwritten.
    animateCircle(selectedIndex, false);
    selectedIndex = currentPageIndex();
    animateCircle(selectedIndex, true);
}

void PageViewExtended::placeRow() {
    circlesLayout->setPosition(contentSize().at({0.5, circlesPositionPercentY / 100}));
}

float PageViewExtended::scaleOfCircle(bool isSelected) const {
    return isSelected ? circleScale * kSelectedZoom : circleScale;
}

void PageViewExtended::animateCircle(int index, bool isSelected) {
    // Without pages the index is 0 and there is no circle to animate.
    if (index < std::ssize(circleButtons)) {
        circleButtons[index]->setBright(isSelected);
        circleButtons[index]->runAction(act::scaleTo(kTurnSeconds, scaleOfCircle(isSelected)));
    }
}

}  // namespace velunar
