/*
 * Draws a node into a reduced texture, then draws that texture through the blur shader into a
 * second one of the same size, and returns the second.
 */
#include "ui/blur.h"

#include "ui/extended_render_texture.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

void drawInto(RenderTexture& target, Color4B background, const Node& node) {
    target.beginWithClear(background);
    target.render(node);
    target.end();
}

}  // namespace

RefPtr<Texture> renderBlurred(const Node& node, Size area, const Blur& blur) {
    RenderTexture* sharp = ExtendedRenderTexture::createScaledDown(area, blur.scale);
    // The blur pass reads the sharp texture while it draws, so it needs a target of its own.
    RenderTexture* blurred =
        sharp ? RenderTexture::create(sharp->texture()->width(), sharp->texture()->height()) : nullptr;
    if (!blurred) {
        return nullptr;
    }
    drawInto(*sharp, blur.background, node);

    Sprite* picture = sharp->sprite();
    picture->place(anchor::kBottomLeft, {});
    NodeUtils::setupBlurShader(picture, blur.radius, blur.sampleCount);
    drawInto(*blurred, kTransparent, *picture);

    // Smooths the steps between the few texels when the picture is drawn larger than it is.
    blurred->texture()->setFilter(Texture::Filter::Linear);
    return blurred->texture();
}

}  // namespace velunar
