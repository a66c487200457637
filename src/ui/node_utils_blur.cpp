/*
 * Blurs a node or the whole running scene into a sprite, and sets up the blur shader for sprites
 * that already have a texture. The node is rendered at a reduced size and the sprite is enlarged
 * by the same factor.
 */
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "engine/widgets/layout.h"
#include "ui/blur.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

constexpr float kScreenBlurRadius = 6;
constexpr float kScreenBlurSamples = 6;
constexpr float kScreenBlurScale = 6;
constexpr double kFadeInSeconds = 0.5;
constexpr double kLoaderShareOfDiagonal = 0.2;

}  // namespace

void NodeUtils::setupBlurShader(Sprite* sprite, float blurRadius, float sampleCount) {
    RefPtr<ShaderProgram> shader = ShaderProgram::load("example_Blur.fsh");
    if (shader) {
        shader->setUniform("blurRadius", blurRadius);
        shader->setUniform("sampleNum", sampleCount);
    } else {
        // The fallback shader receives neither radius nor sample count, only the resolution below.
        shader = ShaderProgram::load("blur_old.fsh");
    }
    // The resolution comes from the texture, so a sprite without one keeps the shader it had.
    if (const Texture* texture = sprite->texture(); shader && texture) {
        shader->setUniform("resolution", Vec2{texture->width(), texture->height()});
        sprite->setShader(shader);
    }
}

Sprite* NodeUtils::createBlurSpriteFromNode(Node* node, float blurRadius, float sampleCount, float scale) {
    Sprite* result = Sprite::create();
    result->setFlippedVertically(true);
    result->setAnchor(anchor::kBottomLeft);

    const Blur blur{.scale = scale, .radius = blurRadius, .sampleCount = sampleCount, .background = kWhite};
    if (const RefPtr<Texture> texture = renderBlurred(*node, node->contentSize(), blur)) {
        result->setTexture(texture);
        // A 600 x 300 node at scale 6 uses a 100 x 50 part of the texture, and the scale of 6
        // restores the size. If rendering fails, the sprite stays empty.
        result->setTextureRect({{}, node->contentSize() / scale});
        result->setScale(scale);
    }
    return result;
}

Sprite* NodeUtils::blurScreen() {
    return createBlurSpriteFromNode(Stage::get().runningScene(), kScreenBlurRadius, kScreenBlurSamples,
                                    kScreenBlurScale);
}

Layout* NodeUtils::createBlurLoader() {
    Layout* layout = Layout::create(visibleSize());

    // The picture is taken before the layout has a parent, so the loader is not in it.
    Sprite* backdrop = layout->addChild(blurScreen());
    backdrop->setShader(ShaderProgram::load("pale.fsh"));
    backdrop->setOpacity(0);
    backdrop->runAction(act::fadeIn(kFadeInSeconds));

    Node* loader = addCentered(*layout, ZudedeVuvorodLoader::create());
    // Multiplying by the loader's current scale keeps any scale it was created with.
    loader->scaleToWidth(visibleSize().diagonal() * kLoaderShareOfDiagonal * loader->scale().x);
    return layout;
}

}  // namespace velunar
