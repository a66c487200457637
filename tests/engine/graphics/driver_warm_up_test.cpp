#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace test {
namespace {
using namespace engine;

using DriverWarmUpTest = EngineTest;

/// Of this process. Mesa's software driver puts the code that it builds for a kind of drawing that it sees
/// for the first time, or reads back from its cache on disk, into memory of its own.
int mappingsOfCode() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) {
        std::string range;
        std::string permissions;
        std::istringstream(line) >> range >> permissions;
        count += permissions.find('x') != std::string::npos ? 1 : 0;
    }
    return count;
}

/// With a depth and stencil buffer, as a texture that a screen is drawn into has for clipping.
class ScreenTexture : public RenderTexture {
public:
    ~ScreenTexture() override { glDeleteRenderbuffers(1, &buffer_); }

protected:
    bool attachBuffers() override {
        glGenRenderbuffers(1, &buffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture()->width(),
                              texture()->height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        return true;
    }

private:
    GLuint buffer_ = 0;
};

/// Opaque and see-through, with sides that are powers of two or not, side by side at a fifth of their size.
Node* picturesOfEveryShape() {
    Node* row = Node::create();
    float x = 0;
    for (const std::uint8_t alpha : {255, 128}) {
        for (const auto& [width, height] : {std::pair{256, 256}, {300, 200}, {256, 200}, {300, 256}}) {
            Sprite* sprite = row->addChild(Sprite::create(Texture::fromSource([=] {
                Image image(width, height);
                std::ranges::fill(image.pixels(), Color4B(0, 128, 255, alpha));
                return image;
            })));
            sprite->setScale(0.2F);
            sprite->setPosition({x += 70, 100});
        }
    }
    return row;
}

TEST_F(DriverWarmUpTest, PicturesOfEveryShapeComeIntoPlaceWithCodeThatTheDriverBuiltBeforeTheFirstFrame) {
    Stage::get().draw();
    const int mappedAtFirst = mappingsOfCode();

    Node* pictures = scene().addChild(picturesOfEveryShape());
    Stage::get().draw();
    EXPECT_EQ(mappingsOfCode(), mappedAtFirst) << "on the screen";

    ScreenTexture* snapshot = makeAndInit<ScreenTexture>(600, 200);
    ASSERT_TRUE(snapshot);
    snapshot->beginWithClear(kTransparent);
    snapshot->render(*pictures);
    snapshot->end();
    EXPECT_EQ(mappingsOfCode(), mappedAtFirst) << "in a texture";
}

}  // namespace
}  // namespace test
