#pragma once

#include <string>

#include "engine/graphics/blend.h"
#include "engine/graphics/shader_program.h"
#include "engine/graphics/sprite_frames.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, or a part of one, tinted by the node's colour. Anchored at its centre.
class Sprite : public Node {
public:
    /// Empty: it draws nothing until it gets a texture.
    static Sprite* create() { return make<Sprite>(); }

    /// Null, with a line in the log, if the picture cannot be loaded.
    static Sprite* create(const std::string& path);

    /// Null for null.
    static Sprite* create(Texture* texture);

    Sprite();

    /// Shows the whole texture and takes its size. Null empties the sprite.
    void setTexture(Texture* texture);
    void setTexture(const std::string& path);
    Texture* texture() const { return frame_.texture; }

    /// Shows a part of the texture and takes its size. In pixels; y counts rows from the texture's first.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return frame_.rect; }

    void setFrame(const SpriteFrame& frame);

    void setFlippedVertically(bool flipped) { change(isFlipped_, flipped); }
    bool isFlippedVertically() const { return isFlipped_; }

    /// `Blend::Premultiplied` by default, which is how textures are stored.
    void setBlend(Blend blend) { change(blend_, blend); }

    /// Null restores plain drawing.
    void setShader(const RefPtr<ShaderProgram>& shader) { change(shader_, shader); }

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    SpriteFrame frame_;
    RefPtr<ShaderProgram> shader_;
    Blend blend_ = Blend::Premultiplied;
    bool isFlipped_ = false;
};

/// A parent for sprites of one picture, which it keeps loaded. The renderer draws them in one call, as it
/// does any neighbours that share a texture.
class SpriteBatch : public Node {
public:
    /// Null, with a line in the log, if the picture cannot be loaded.
    static SpriteBatch* create(const std::string& path);

    explicit SpriteBatch(Texture* texture) : texture_(texture) {}

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
