#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"

namespace velunar {

/// A page view with a row of circles, one to a page, of which the current page's is bright and larger.
class PageViewExtended : public engine::PageView {
public:
    static PageViewExtended* create() { return engine::make<PageViewExtended>(); }

    PageViewExtended();

    void addPage(engine::Layout* page) override;
    void setContentSize(engine::Size size) override;

    /// The height of the row's centre, in percent of the view's.
    void setCirclesPositionPercentY(float percent);

    /// For the circles of pages that are added afterwards.
    void setCirclesColor(engine::Color3B color) { circlesColor = color; }

    engine::Button* createPageCircleButton() const;
    void updateSizeAndPositionCircleButtons();

protected:
    void pageTurningEvent() override;

private:
    void placeRow();
    float scaleOfCircle(bool isSelected) const;
    void animateCircle(int index, bool isSelected);

    engine::Layout* circlesLayout;
    std::vector<engine::Button*> circleButtons;
    int selectedIndex = 0;
    engine::Color3B circlesColor = engine::kWhite;
    float circleSize = 0;
    float circlesWidth = 0;
    float circleScale = 1;
    float circlesPositionPercentY = 10;
};

}  // namespace velunar
