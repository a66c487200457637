#pragma once

#include "engine/widgets/scroll_view.h"

namespace velunar {

/// A vertical scroll view that can be locked.
class ScrollViewExtended : public engine::ScrollView {
public:
    static ScrollViewExtended* create() { return engine::make<ScrollViewExtended>(); }

    /// Either way, a coast or a timed scroll ends.
    void setScrollingEnabled(bool enabled) {
        scrollingEnabled = enabled;
        stopScrolling();
    }

    bool scrollChildren(float dx, float dy) override {
        return scrollingEnabled && ScrollView::scrollChildren(dx, dy);
    }

private:
    bool scrollingEnabled = true;
};

}  // namespace velunar
