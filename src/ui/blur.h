#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace velunar {

struct Blur {
    float scale;   ///< points to a texel
    float radius;  ///< in texels
    float sampleCount;
    engine::Color4B background;
};

/// A small, blurred picture of what `node` draws between the origin and `area`. Its first row is the bottom.
/// Null for an area of less than a texel.
engine::RefPtr<engine::Texture> renderBlurred(const engine::Node& node, engine::Size area, const Blur& blur);

}  // namespace velunar
