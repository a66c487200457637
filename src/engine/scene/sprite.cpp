/*
 * Shows a rectangle of a texture as a node. The setters for a texture or frame all end in
 * `setTextureRect`, which also sets the content size, so a size set by hand lasts only until the
 * next of them.
 */
#include "engine/scene/sprite.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

Sprite* Sprite::create(const std::string& path) {
    return create(TextureCache::get().load(path));
}

Sprite* Sprite::create(Texture* texture) {
    if (!texture) {
        return nullptr;
    }
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

void Sprite::setTexture(Texture* texture) {
    // Null gives an empty rectangle, so the node's size drops to zero as well.
    setFrame({texture, {{}, texture ? texture->size() : Size()}});
}

void Sprite::setTexture(const std::string& path) {
    setTexture(TextureCache::get().load(path));
}

void Sprite::setTextureRect(const Rect& rect) {
    change(frame_.rect, rect);
    setContentSize(rect.size);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    change(frame_.texture, frame.texture);
    setTextureRect(frame.rect);
}

void Sprite::draw(Renderer& renderer, const Transform& transform) const {
    if (!frame_.texture) {
        return;
    }
    const Rect& area = frame_.rect;
    // The negative height reads the same rows in the opposite order: 64 becomes -64, starting from
    // the other edge.
    const Rect turnedOver{{area.left(), area.top()}, {area.size.width, -area.size.height}};
    // Drawn at the content size, not the rectangle's, so changing that size afterwards stretches
    // the picture.
    renderer.drawPicture(transform, {{}, contentSize()}, isFlipped_ ? turnedOver : area, tint(),
                         {frame_.texture, shader_, blend_});
}

SpriteBatch* SpriteBatch::create(const std::string& path) {
    Texture* texture = TextureCache::get().load(path);
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

}  // namespace engine
