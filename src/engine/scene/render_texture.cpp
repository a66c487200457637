/*
 * Draws nodes into a texture through a framebuffer of its own. `beginShowing` pushes that as the
 * renderer's target and `end` pops it, so the two must be paired, and `render` draws into whatever
 * target is current.
 */
#include "engine/scene/render_texture.h"

#include <GLES2/gl2.h>

#include "engine/graphics/renderer.h"
#include "engine/scene/painter.h"

namespace engine {

RenderTexture::~RenderTexture() {
    // GL ignores the name 0, which is what remains when `init` failed before making a framebuffer.
    glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::init(int width, int height) {
    texture_ = Texture::allocate(width, height, Texture::Coverage::Mixed);
    if (!texture_) {
        return false;
    }
    texture_->setFilter(Texture::Filter::Nearest);
    sprite_ = Sprite::create(texture_);
    sprite_->setFlippedVertically(true);

    glGenFramebuffers(1, &framebuffer_);
    beginShowing(texture_->size());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->use(), 0);
    // Further buffers go in before the check, so that it covers them as well.
    const bool isComplete =
        attachBuffers() && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (isComplete) {
        Renderer::get().clear(kTransparent);
    }
    // Needed on failure too, or the target would stay on the renderer's stack.
    end();
    return isComplete;
}

void RenderTexture::beginWithClear(Color4B color) {
    begin();
    Renderer::get().clear(color);
}

void RenderTexture::render(const Node& node) {
    Painter::paintTree(node);
}

void RenderTexture::end() {
    Renderer::get().popTarget();
}

Image RenderTexture::toImage() {
    // Not `begin`, which a subclass may override; here one point is one pixel.
    beginShowing(texture_->size());
    Image image = Renderer::get().readPixels();
    end();
    return image;
}

// An extent of 100 on a texture 200 wide gives each point two pixels.
void RenderTexture::beginShowing(Size extent) {
    Renderer::get().pushTarget({.framebuffer = framebuffer_,
                                .viewport = {{}, texture_->size()},
                                .extent = extent,
                                .waitsForPictures = !isRedrawnEveryFrame_});
}

}  // namespace engine
