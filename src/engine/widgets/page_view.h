#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/layout.h"

namespace engine {

/// Shows one page at a time, and turns to the next on a sideways drag. Children that are not pages stay put.
class PageView : public Layout, public Scroller {
public:
    static PageView* create() { return make<PageView>(); }

    PageView();

    /// The page becomes a child, and is placed by its lower-left corner.
    virtual void addPage(Layout* page);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPageIndex() const { return current_; }

    /// How far a drag must go to turn the page, in points. Half the view's width by default.
    void setScrollThreshold(double distance) { threshold_ = static_cast<float>(distance); }

    void setContentSize(Size size) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    bool canScroll(Axis axis) const override { return axis == Axis::Horizontal && pages_.size() > 1; }
    bool isCoasting() const override { return false; }
    void onDragBegan() override { isDragged_ = true; }
    bool onWheel(Vec2 notches) override;

protected:
    /// Called when another page has become the current one, as it starts to slide into place.
    virtual void pageTurningEvent() {}

    void update(float seconds) override;

private:
    void turnBy(int step);
    void placePages();

    std::vector<RefPtr<Layout>> pages_;
    int current_ = 0;
    float displacement_ = 0;  // of the current page from its place
    std::optional<float> threshold_;
    bool isDragged_ = false;
    std::optional<double> settlingTouch_;  // that set the page sliding into place, if any
};

}  // namespace engine
