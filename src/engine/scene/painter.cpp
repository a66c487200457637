/*
 * Draws a tree in order, but puts aside nodes whose global z exceeds the current one, to be
 * painted after the walk from the lowest z up.
 */
#include "engine/scene/painter.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {

void Painter::paintTree(const Node& root) {
    Painter painter(Renderer::get());
    painter.visit(root, {});
    // Painting a lifted node may lift more: if 5 and 10 wait and 5 contains a 7, that is painted
    // before the 10.
    while (!painter.lifted_.empty()) {
        const auto next = painter.lifted_.extract(painter.lifted_.begin());
        painter.globalZ_ = next.key();
        painter.paint(*next.mapped().node, next.mapped().transform);
    }
}

void Painter::visit(const Node& node, const Transform& parentTransform) {
    if (!node.isVisible()) {
        return;
    }
    const Transform transform = parentTransform * node.toParentTransform();
    // Within a lifted node of 5, a descendant of 3 is drawn in place.
    if (node.globalZ() > globalZ_) {
        lifted_.emplace(node.globalZ(), Lifted{&node, transform});
    } else {
        paint(node, transform);
    }
}

void Painter::paint(const Node& node, const Transform& transform) {
    if (node.clipsChildren()) {
        // The clip spans the node's own drawing too. Lifted descendants are painted later, from
        // `paintTree`, and so outside it.
        renderer_.withClip(transform.bounds({{}, node.contentSize()}), [&] { node.paint(*this, transform); });
    } else {
        node.paint(*this, transform);
    }
}

}  // namespace engine
