#pragma once

#include <map>

#include "engine/base/geometry.h"

namespace engine {

class Node;
class Renderer;

/// Walks a tree of nodes and has each draw itself.
class Painter {
public:
    /// Draws `root` into the renderer's current target, as if that were its parent.
    static void paintTree(const Node& root);

    /// Draws `node` with its subtree, unless it is hidden or lifted by a global z to be drawn later.
    void visit(const Node& node, const Transform& parentTransform);

    Renderer& renderer() const { return renderer_; }

private:
    struct Lifted {
        const Node* node;
        Transform transform;
    };

    explicit Painter(Renderer& renderer) : renderer_(renderer) {}

    void paint(const Node& node, const Transform& transform);

    Renderer& renderer_;
    int globalZ_ = 0;
    std::multimap<int, Lifted> lifted_;
};

}  // namespace engine
