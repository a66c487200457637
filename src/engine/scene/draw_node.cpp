/*
 * Turns each shape into coloured triangles once, when it is added, and hands the whole list to the
 * renderer at every draw. Fills go through `fillTriangle`, while soft edges go through
 * `addFringe`; both end in `addVertex`, which also asks for a redraw. Vertices are only appended,
 * three to a triangle, so later shapes follow earlier ones in the list.
 */
#include "engine/scene/draw_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kDotSegments = 8;
constexpr int kMaxSegments = 1024;

Vec2 onCircle(Vec2 center, double radius, int index, int segments) {
    const double angle = 2 * std::numbers::pi * index / segments;
    return center + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

// The four weights add up to 1; t = 0 gives exactly the first point and t = 1 the last.
Vec2 onCurve(const std::array<Vec2, 4>& p, double t) {
    const double s = 1 - t;
    return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
}

}  // namespace

void DrawNode::fillPolygon(std::span<const Vec2> points, Color4B color) {
    // Each point from the third on adds a triangle, so five points make three, and fewer than
    // three make none.
    for (std::size_t i = 2; i < points.size(); ++i) {
        fillTriangle(points[0], points[i - 1], points[i], color);
    }
}

void DrawNode::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
    for (const Vec2 point : {a, b, c}) {
        addVertex(point, color);
    }
}

void DrawNode::fillRect(Vec2 corner, Vec2 oppositeCorner, Color4B color) {
    fillPolygon(std::array{corner, Vec2{oppositeCorner.x, corner.y}, oppositeCorner,
                           Vec2{corner.x, oppositeCorner.y}},
                color);
}

void DrawNode::fillCircle(Vec2 center, double radius, int segments, Color4B color) {
    // The cap bounds the vertices one call can add. A count of zero or less skips the loop, and
    // with it the division by `segments`.
    segments = std::min(segments, kMaxSegments);
    for (int i = 0; i < segments; ++i) {
        fillTriangle(center, onCircle(center, radius, i, segments), onCircle(center, radius, i + 1, segments),
                     color);
    }
}

void DrawNode::drawDot(Vec2 center, double radius, Color4B color) {
    const auto point = [&](double distance, int index) {
        return onCircle(center, distance, index, kDotSegments);
    };
    // The edge fades over a ring one unit wide: for a radius of 2 it runs from 1.75 to 2.75.
    const double solid = radius - 0.25;
    const double clear = radius + 0.75;
    fillCircle(center, solid, kDotSegments, color);
    for (int i = 0; i < kDotSegments; ++i) {
        addFringe(point(solid, i), point(solid, i + 1), point(clear, i), point(clear, i + 1), color);
    }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color) {
    const Vec2 along = to - from;
    // Rejects a length that is zero, subnormal, infinite or not a number, since the division below
    // needs a usable one.
    if (!std::isnormal(along.length())) {
        return;
    }
    // A unit vector at right angles to the line: for a step of (3, 4) the length is 5 and this is
    // (-0.8, 0.6). One fringe fades out along it and a second against it.
    const Vec2 across = Vec2{-along.y, along.x} / along.length();
    addFringe(from, to, from + across, to + across, color);
    addFringe(from, to, from - across, to - across, color);
}

void DrawNode::drawCurve(const std::array<Vec2, 4>& points, int segments, Color4B color) {
    segments = std::min(segments, kMaxSegments);
    for (int i = 0; i < segments; ++i) {
        drawLine(onCurve(points, 1.0 * i / segments), onCurve(points, (i + 1.0) / segments), color);
    }
}

void DrawNode::draw(Renderer& renderer, const Transform& transform) const {
    renderer.drawTriangles(transform, vertices_, opacity());
}

void DrawNode::addFringe(Vec2 solidFrom, Vec2 solidTo, Vec2 clearFrom, Vec2 clearTo, Color4B color) {
    const Color4B clear = color.faded(0);
    // Two triangles that share the diagonal from `clearFrom` to `solidTo`.
    addVertex(solidFrom, color);
    addVertex(solidTo, color);
    addVertex(clearFrom, clear);
    addVertex(clearFrom, clear);
    addVertex(solidTo, color);
    addVertex(clearTo, clear);
}

void DrawNode::addVertex(Vec2 position, Color4B color) {
    vertices_.push_back({.position = position, .color = color});
    markChanged();
}

}  // namespace engine
