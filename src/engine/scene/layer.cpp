/*
 * Gives layers their default size and draws them as one rectangle in a plain colour or a gradient.
 * A plain layer keeps its colour and alpha in the node's own colour and opacity. A gradient has
 * its own two colours instead, so the node's colour has no effect on it, while its opacity still
 * fades the result.
 */
#include "engine/scene/layer.h"

#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/scene/stage.h"

namespace engine {

Layer::Layer() {
    setPlacedByCorner();
    Node::setContentSize(visibleSize());
}

ColorLayer* ColorLayer::create(Color4B color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4B color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform) const {
    renderer.drawRect(transform, {{}, contentSize()}, tint(), blend_);
}

GradientLayer* GradientLayer::create(Color4B start, Color4B end, Vec2 direction, Size size) {
    auto* layer = make<GradientLayer>(start, end, direction);
    layer->setContentSize(size);
    return layer;
}

GradientLayer::GradientLayer(Color4B start, Color4B end, Vec2 direction)
    : ColorLayer(kWhite), start_(start), end_(end), direction_(direction) {}

void GradientLayer::draw(Renderer& renderer, const Transform& transform) const {
    renderer.drawRect(transform, {{}, contentSize()},
                      {colorAt({-1, -1}), colorAt({1, -1}), colorAt({-1, 1}), colorAt({1, 1})}, blend());
}

/// `corner` is given by the signs of its offsets from the centre.
Color4B GradientLayer::colorAt(Vec2 corner) const {
    // The largest value the dot product below can reach at a corner, so `along` stays within -1 to
    // 1. For direction (1, 1) the reach is 2, and the corners get -1, 0, 0 and 1.
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    const float along =
        std::isnormal(reach) ? (corner.x * direction_.x + corner.y * direction_.y) / reach : -1;
    const auto mix = [share = (along + 1) / 2](float from, float to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
    };
    const Color4B color{mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b),
                        mix(start_.a, end_.a)};
    return color.faded(opacity());
}

}  // namespace engine
