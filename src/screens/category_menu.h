#pragma once

#include <functional>

#include "catalogue/filter.h"
#include "engine/widgets/layout.h"

namespace engine {
class Label;
}

namespace velunar {

/// Lies over the whole of a top panel and names the current category. A tap drops a list of the others down.
class CategoryMenu : public engine::Layout {
public:
    using Listener = std::function<void(FilterCategoryType chosen)>;

    /// While the list is open, a tap within `heightBelow` under the panel closes it.
    CategoryMenu(engine::Size size, float heightBelow, FilterCategoryType current, Listener onChosen);

private:
    void setCurrent(FilterCategoryType category);
    void toggle();
    void open();
    void close(std::function<void()> onClosed = {});
    void choose(FilterCategoryType category);
    void addRows();
    void animate(engine::Action listAction, double arrowDegrees);

    Listener onChosen_;
    FilterCategoryType current_ = FilterCategoryType::All;
    bool isOpen_ = false;
    engine::Label* title_;
    engine::Node* arrow_;
    engine::Layout* list_;
    engine::Layout* touchCatcher_;
};

}  // namespace velunar
