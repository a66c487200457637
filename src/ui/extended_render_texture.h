#pragma once

#include "engine/scene/render_texture.h"

namespace velunar {

/// A render texture in which stencil clipping works, and which can shrink what is drawn into it.
class ExtendedRenderTexture : public engine::RenderTexture {
public:
    /// Null for a size that cannot be had.
    static ExtendedRenderTexture* create(int width, int height);

    /// For `size` points of content, drawn at 1 / `factor` of their size. What does not fit into the largest
    /// texture is cut off at the top and the right. Null if less than a texel is left.
    static ExtendedRenderTexture* createScaledDown(engine::Size size, float factor);

    ~ExtendedRenderTexture() override;

    void begin() override { onBeginExtended(); }
    void onBeginExtended();

    /// How many points of content go into one texel, while `extendedScaleEnabled` is set.
    float extendedScaleX = 0;
    float extendedScaleY = 0;
    bool extendedScaleEnabled = false;

protected:
    bool attachBuffers() override;

private:
    void attachSeparateBuffers();
    void clearThroughCopy();

    unsigned depthRenderBuffer = 0;
    unsigned stencilRenderBuffer = 0;  // only where the depth buffer cannot hold the stencil too
    engine::RefPtr<engine::Texture> textureCopy_;
};

}  // namespace velunar
