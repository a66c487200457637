#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where `stencil`, which is placed like a child, has triangles.
/// The target needs a stencil buffer.
class StencilClip : public Node {
public:
    static StencilClip* create(Node* stencil) { return make<StencilClip>(stencil); }

    explicit StencilClip(Node* stencil) : stencil_(stencil) {}

protected:
    void paint(Painter& painter, const Transform& transform) const override;

private:
    RefPtr<Node> stencil_;
};

}  // namespace engine
