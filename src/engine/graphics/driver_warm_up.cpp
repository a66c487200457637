#include "engine/graphics/driver_warm_up.h"

#include <span>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// Each picture into the pixel at the target's corner, through the same calls as a frame; the first frame
/// clears it.
void drawInto(unsigned framebuffer, std::span<const RefPtr<Texture>> pictures) {
    Renderer& renderer = Renderer::get();
    const Rect pixel{{}, {1, 1}};
    renderer.pushTarget({.framebuffer = framebuffer, .viewport = pixel, .extent = pixel.size});
    for (const RefPtr<Texture>& picture : pictures) {
        renderer.drawPicture({}, pixel, {{}, picture->size()}, kWhite, {.texture = picture});
    }
    renderer.popTarget();
}

}  // namespace

void warmUpPictureDrawing() {
    // An opaque picture is drawn with a program of its own, and without blending. Two is a power of two, and
    // three is not.
    std::vector<RefPtr<Texture>> pictures;
    for (const Texture::Coverage coverage : {Texture::Coverage::Opaque, Texture::Coverage::Mixed}) {
        for (const int width : {2, 3}) {
            for (const int height : {2, 3}) {
                pictures.push_back(Texture::allocate(width, height, coverage));
            }
        }
    }
    drawInto(0, pictures);

    // A texture that a screen is drawn into, for a snapshot or a blurred background, has a stencil buffer for
    // clipping. The driver tells a target with one from a target without, also while no stencil test is on,
    // though not by the buffer's format.
    const RefPtr<Texture> target = Texture::allocate(1, 1, Texture::Coverage::Mixed);
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->use(), 0);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, 1, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    drawInto(framebuffer, pictures);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

}  // namespace engine
