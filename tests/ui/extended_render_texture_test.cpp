/*
 * Renders nodes into an ExtendedRenderTexture and reads the pixels back, partly under chosen lists
 * of driver extensions. The glGetString() defined here answers in place of the driver's, and
 * pretendedExtensions, set by the fixture before a test makes its texture, decides what it says.
 * paintedIn() reduces the picture to a box and a count, which show where the drawing landed and
 * whether it has holes.
 */
#include "ui/extended_render_texture.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/stencil_clip.h"
#include "support/engine_test.h"

namespace {
// While this is null, queries go through to the driver.
const char* pretendedExtensions = nullptr;
}

/// Stands in front of the driver's own function, so that a test can choose the extensions that it lists.
extern "C" const GLubyte* glGetString(GLenum name) {
    if (name == GL_EXTENSIONS && pretendedExtensions) {
        return reinterpret_cast<const GLubyte*>(pretendedExtensions);
    }
    // RTLD_NEXT finds the next definition in the library order; a plain call by name would come
    // back to this function without end.
    return reinterpret_cast<decltype(&glGetString)>(dlsym(RTLD_NEXT, "glGetString"))(name);
}

namespace test {
using namespace engine;
using namespace velunar;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

/// The pixels of that colour: the box around them, with y pointing up, and their number.
std::pair<Rect, int> paintedIn(RenderTexture& target, Color4B color) {
    const Image image = target.toImage();
    // The box starts inside out, so the first match sets all four sides. Without a match it keeps
    // a negative size and the count is 0.
    int left = image.width(), right = 0, bottom = image.height(), top = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Image rows run from the top, so y is turned over to count from the bottom.
            if (image.at(x, image.height() - 1 - y) == color) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                top = std::max(top, y + 1);
                ++count;
            }
        }
    }
    return {{{left, bottom}, {right - left, top - bottom}}, count};
}

void draw(RenderTexture& target, const Node& node) {
    target.beginWithClear(kTransparent);
    target.render(node);
    target.end();
}

struct Driver {
    const char* name;
    const char* extensions;
    bool hasPackedBuffers;
};

class RenderTextureOnDriverTest : public EngineTest, public testing::WithParamInterface<Driver> {
protected:
    RenderTextureOnDriverTest() { pretendedExtensions = GetParam().extensions; }
};

TEST_P(RenderTextureOnDriverTest, DrawsFromTheCornerAndClipsToAStencil) {
    DrawNode* mask = DrawNode::create();
    mask->fillRect({10, 5}, {40, 25}, kWhite);
    StencilClip* clip = StencilClip::create(mask);
    clip->addChild(ColorLayer::create(kRed));

    ExtendedRenderTexture* target = ExtendedRenderTexture::create(101, 51);
    ASSERT_TRUE(target);
    draw(*target, *clip);
    // Beginning again, without a clear, keeps the picture.
    target->begin();
    target->end();

    // A count equal to the area of the box, 600, means that the stencil let through a solid
    // rectangle.
    EXPECT_EQ(paintedIn(*target, kRed), std::pair(Rect{{10, 5}, {30, 20}}, 30 * 20));
    EXPECT_EQ(logText().find("GL_OES_packed_depth_stencil absent!((") == std::string::npos,
              GetParam().hasPackedBuffers);
}

INSTANTIATE_TEST_SUITE_P(
    , RenderTextureOnDriverTest,
    testing::Values(Driver{"Packed", "GL_OES_packed_depth_stencil", true}, Driver{"TwoBuffers", "", false},
                    Driver{"Tiling", "GL_OES_packed_depth_stencil GL_QCOM_tiled_rendering", true}),
    [](const auto& info) { return info.param.name; });

using ExtendedRenderTextureTest = EngineTest;

TEST_F(ExtendedRenderTextureTest, ShrinksEachAxisByItsFactorOnlyWhileEnabled) {
    Node* block = ColorLayer::create(kRed, {80, 40});
    block->setPosition({20, 10});
    ExtendedRenderTexture* target = ExtendedRenderTexture::create(120, 60);
    target->extendedScaleX = 4;
    target->extendedScaleY = 10;

    draw(*target, *block);
    EXPECT_EQ(paintedIn(*target, kRed).first, (Rect{{20, 10}, {80, 40}}));

    target->extendedScaleEnabled = true;
    draw(*target, *block);
    // x is divided by 4 and y by 10: the corner 20, 10 moves to 5, 1 and the size of 80 by 40
    // becomes 20 by 4.
    EXPECT_EQ(paintedIn(*target, kRed).first, (Rect{{5, 1}, {20, 4}}));
}

TEST_F(ExtendedRenderTextureTest, ImpossibleSizesGiveAClampedTextureOrNone) {
    EXPECT_FALSE(ExtendedRenderTexture::create(0, 10));
    EXPECT_FALSE(ExtendedRenderTexture::create(10, -1));
    EXPECT_FALSE(ExtendedRenderTexture::create(10, 1'000'000));
    // 19 / 20 is less than one pixel, so no texture can be made.
    EXPECT_FALSE(ExtendedRenderTexture::createScaledDown({19, 400}, 20));
    EXPECT_FALSE(ExtendedRenderTexture::createScaledDown({400, 400}, 0));
    // The width is 1080 / 20 = 54. The height is far beyond the range of an int, so it has to be
    // limited before it is converted.
    EXPECT_THAT(ExtendedRenderTexture::createScaledDown({1080, 1e30}, 20)->texture()->size(),
                IsSize({54, Texture::longestSide()}));
}

}  // namespace
}  // namespace test
