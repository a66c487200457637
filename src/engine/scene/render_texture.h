#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A texture that nodes are drawn into, at once: `begin`, any number of `render`, `end`.
///
/// Its first row is the bottom of what was drawn, so a sprite of it must be flipped to stand upright, as
/// its own is. The texture outlives the render texture for whoever holds it.
class RenderTexture : public Ref {
public:
    /// Null for a size that cannot be had.
    static RenderTexture* create(int width, int height) { return makeAndInit<RenderTexture>(width, height); }

    ~RenderTexture() override;

    /// The texture starts transparent, with nearest filtering. False for a size that cannot be had.
    bool init(int width, int height);

    virtual void begin() { beginShowing(texture()->size()); }
    void beginWithClear(Color4B color);

    /// Draws `node` as if the texture were its parent. It need not be on stage.
    void render(const Node& node);
    void end();

    /// A snapshot holds every picture of what it draws, and waits for one that is being made again, since no
    /// later frame mends it. One that is drawn again in every frame, as the screen is, may leave such a
    /// picture out until it is back instead.
    void setRedrawnEveryFrame(bool isRedrawn) { isRedrawnEveryFrame_ = isRedrawn; }

    Texture* texture() const { return texture_; }
    Sprite* sprite() const { return sprite_; }

    /// The picture, upright.
    Image toImage();

protected:
    /// Called by `init` with the frame buffer bound, to give it further buffers. False fails `init`.
    virtual bool attachBuffers() { return true; }

    /// Begins so that `extent` points fill the texture.
    void beginShowing(Size extent);

private:
    unsigned framebuffer_ = 0;
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    bool isRedrawnEveryFrame_ = false;
};

}  // namespace engine
