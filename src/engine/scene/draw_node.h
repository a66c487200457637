#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {

/// Keeps shapes, given in its own space, and draws them with the node's opacity.
/// Fills have hard edges, so they can serve as a stencil; dots and lines have smooth ones.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// A fan from the first point, which must see all the others.
    void fillPolygon(std::span<const Vec2> points, Color4B color);
    void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    void fillRect(Vec2 corner, Vec2 oppositeCorner, Color4B color);
    void fillCircle(Vec2 center, double radius, int segments, Color4B color);

    void drawDot(Vec2 center, double radius, Color4B color);

    /// One point wide.
    void drawLine(Vec2 from, Vec2 to, Color4B color);

    /// A cubic Bézier curve: start, two control points, end.
    void drawCurve(const std::array<Vec2, 4>& points, int segments, Color4B color);

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    /// A strip that fades from `color` along the first edge to nothing along the second.
    void addFringe(Vec2 solidFrom, Vec2 solidTo, Vec2 clearFrom, Vec2 clearTo, Color4B color);
    void addVertex(Vec2 position, Color4B color);

    std::vector<Vertex> vertices_;
};

}  // namespace engine
