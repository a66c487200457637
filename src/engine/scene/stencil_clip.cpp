/*
 * Paints a node through a stencil; `visit` adds the stencil's own placement to the node's
 * transform and skips a hidden stencil.
 */
#include "engine/scene/stencil_clip.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/painter.h"

namespace engine {

void StencilClip::paint(Painter& painter, const Transform& transform) const {
    painter.renderer().withStencil([&] { painter.visit(*stencil_, transform); },
                                   [&] { Node::paint(painter, transform); });
}

}  // namespace engine
