#pragma once

#include "engine/graphics/blend.h"
#include "engine/scene/node.h"

namespace engine {

/// A node of the visible size that is placed by its lower-left corner, whatever its anchor.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }

    Layer();
};

/// A rectangle of one colour, whose alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4B color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color4B color, Size size);

    explicit ColorLayer(Color4B color);

    /// `Blend::Alpha` by default. With `Blend::Premultiplied` the colour counts as premultiplied already.
    void setBlend(Blend blend) { change(blend_, blend); }
    Blend blend() const { return blend_; }

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    Blend blend_ = Blend::Alpha;
};

/// A rectangle whose colour runs from `start` to `end` along `direction`, of which the length does not
/// matter.
class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(Color4B start, Color4B end, Vec2 direction, Size size);

    GradientLayer(Color4B start, Color4B end, Vec2 direction);

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    Color4B colorAt(Vec2 corner) const;

    Color4B start_;
    Color4B end_;
    Vec2 direction_;
};

}  // namespace engine
