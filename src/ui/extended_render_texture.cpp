/*
 * Adds depth and stencil storage to the base's frame buffer and widens the area shown in the
 * texture by the scale factors. `attachBuffers` picks one packed buffer or two separate ones, and
 * on `GL_QCOM` drivers also allocates a second texture; whether that texture exists decides if
 * `begin` clears through it. Buffers are attached to whatever frame buffer is bound, so the right
 * one has to be bound before the attaching methods run.
 */
#include "ui/extended_render_texture.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/base/log.h"
#include "engine/graphics/renderer.h"

namespace velunar {
using namespace engine;

namespace {

GLuint createRenderBuffer(GLenum format, const Texture& texture) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // All attachments of an OpenGL ES 2 frame buffer must have the same size, so the buffer takes
    // the texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, format, texture.width(), texture.height());
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return buffer;
}

void attach(GLenum attachment, GLuint buffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void attachColor(Texture& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.use(), 0);
}

int clampedSide(float texels) {
    return std::min(truncateToInt(texels), Texture::longestSide());
}

}  // namespace

ExtendedRenderTexture* ExtendedRenderTexture::create(int width, int height) {
    return makeAndInit<ExtendedRenderTexture>(width, height);
}

ExtendedRenderTexture* ExtendedRenderTexture::createScaledDown(Size size, float factor) {
    if (factor <= 0) {
        return nullptr;
    }
    // With a factor of 2, 1000 by 600 points become 500 by 300 texels, and `onBeginExtended` turns
    // these back into 1000 by 600 points.
    const Size texels = size / factor;
    ExtendedRenderTexture* target = create(clampedSide(texels.width), clampedSide(texels.height));
    if (target) {
        target->extendedScaleX = factor;
        target->extendedScaleY = factor;
        target->extendedScaleEnabled = true;
    }
    return target;
}

ExtendedRenderTexture::~ExtendedRenderTexture() {
    // OpenGL ignores the name 0, so a stencil buffer that was not needed takes no check.
    glDeleteRenderbuffers(1, &depthRenderBuffer);
    glDeleteRenderbuffers(1, &stencilRenderBuffer);
}

void ExtendedRenderTexture::onBeginExtended() {
    const Vec2 factors = extendedScaleEnabled ? Vec2{extendedScaleX, extendedScaleY} : Vec2{1, 1};
    const Vec2 extent = texture()->size().at(factors);
    beginShowing({extent.x, extent.y});
    if (textureCopy_) {
        clearThroughCopy();
    }
}

bool ExtendedRenderTexture::attachBuffers() {
    if (Renderer::hasExtension("GL_QCOM")) {
        textureCopy_ = Texture::allocate(texture()->width(), texture()->height(), Texture::Coverage::Mixed);
    }
    if (Renderer::hasExtension("GL_OES_packed_depth_stencil")) {
        depthRenderBuffer = createRenderBuffer(GL_DEPTH24_STENCIL8_OES, *texture());
        attach(GL_DEPTH_ATTACHMENT, depthRenderBuffer);
        attach(GL_STENCIL_ATTACHMENT, depthRenderBuffer);
    } else {
        logLine("GL_OES_packed_depth_stencil absent!((");
        attachSeparateBuffers();
    }
    return true;
}

void ExtendedRenderTexture::attachSeparateBuffers() {
    depthRenderBuffer = createRenderBuffer(GL_DEPTH_COMPONENT16, *texture());
    stencilRenderBuffer = createRenderBuffer(GL_STENCIL_INDEX8, *texture());
    attach(GL_DEPTH_ATTACHMENT, depthRenderBuffer);
    attach(GL_STENCIL_ATTACHMENT, stencilRenderBuffer);

    // A driver may refuse the pair. Clipping needs the stencil, and nothing is drawn with a depth test.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_UNSUPPORTED) {
        // Buffer 0 detaches the depth buffer, which stays allocated until the destructor.
        attach(GL_DEPTH_ATTACHMENT, 0);
    }
}

/// Some tiling drivers want a clear after every switch of frame buffer. The copy takes it, and the picture
/// stays.
void ExtendedRenderTexture::clearThroughCopy() {
    attachColor(*textureCopy_);
    // Only the colour attachment is swapped, so the real depth buffer is emptied here, while the
    // stencil is left as it was.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    attachColor(*texture());
}

}  // namespace velunar
