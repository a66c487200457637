/*
 * Stacks children downwards or rightwards, deriving each position from the slot of the child
 * before it. A new flow or size restacks them all, and a free flow leaves every position alone.
 */
#include "engine/widgets/layout.h"

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

/// Without the node's scale, which a stack ignores.
Rect slotOf(const Node& node) {
    return {node.position() - node.contentSize().at(node.anchor()), node.contentSize()};
}

}  // namespace

Layout* Layout::create(Size size) {
    auto* layout = make<Layout>();
    layout->setContentSize(size);
    return layout;
}

void Layout::setFlow(Flow flow, Gravity gravity) {
    flow_ = flow;
    gravity_ = gravity;
    stackFrom(0);
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    stackFrom(0);
}

void Layout::draw(Renderer& renderer, const Transform& transform) const {
    if (background_) {
        renderer.drawRect(transform, {{}, contentSize()}, {*background_, opacity()});
    }
}

void Layout::onChildrenChanged(Node& child) {
    const Children& all = ownChildren();
    // A change to the last child moves none before it, so only that one is placed. Any other
    // change restacks from the start.
    const bool isLast = !all.empty() && all.back() == &child;
    stackFrom(isLast ? all.size() - 1 : 0);
}

void Layout::stackFrom(std::size_t first) {
    if (flow_ == Flow::Free) {
        return;
    }
    const Children& all = ownChildren();
    const float across = gravity_ == Gravity::Center ? 0.5F : 0;
    for (std::size_t i = first; i < all.size(); ++i) {
        // The first child follows an empty slot at the top left corner. In a height of 100,
        // children 30 and 20 high get their lower edges at 70 and then 50.
        const Rect before = i == 0 ? Rect{{0, height()}, {}} : slotOf(*all[i - 1]);
        const Size size = all[i]->contentSize();
        const Vec2 corner = flow_ == Flow::TopDown
                                ? Vec2{(width() - size.width) * across, before.bottom() - size.height}
                                : Vec2{before.right(), (height() - size.height) * (1 - across)};
        all[i]->setPosition(corner + size.at(all[i]->anchor()));
    }
}

}  // namespace engine
