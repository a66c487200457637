/*
 * Builds small scenes and reads back single pixels to check placement, order, blending, clipping
 * and the question of when a frame is drawn at all. World coordinates start at the bottom left
 * with y pointing up, while image rows count from the top, and much of the arithmetic below turns
 * on that. pixelAt() shows the scene as it stands at the call, so a test can change a node and
 * read the same point again. Boxes are placed by their corner and sprites by their centre.
 */
#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/stage.h"
#include "engine/scene/stencil_clip.h"
#include "support/engine_test.h"

namespace test {
namespace {
using namespace engine;

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kBlue{0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    static ColorLayer* addBox(Node& parent, Color4B color, const Rect& rect, int z = 0) {
        ColorLayer* box = parent.addChild(ColorLayer::create(color, rect.size), z);
        box->setPosition(rect.origin);
        return box;
    }

    /// 30 pixels square, with a red top third over blue.
    static RefPtr<Texture> banner() {
        return Texture::fromSource([] {
            Image image(30, 30);
            for (int y = 0; y < image.height(); ++y) {
                std::ranges::fill(image.row(y), y < 10 ? kRed : kBlue);
            }
            return image;
        });
    }
};

TEST_F(DrawingTest, AChildCountsFromItsParentsCornerWhateverTheAnchor) {
    Node* parent = scene().addChild(Node::create());
    parent->setContentSize({100, 50});
    parent->place(anchor::kCenter, {300, 300});
    parent->setScale(2);
    ColorLayer* child = addBox(*parent, kRed, {{10, 10}, {5, 5}});
    child->setAnchor(anchor::kTopRight);

    // The parent is 200 by 100 once scaled and centred on (300, 300), so its corner is at (200,
    // 250); the child's (10, 10) doubles to (20, 20) from there. Its top right anchor moves
    // nothing.
    EXPECT_EQ(child->worldBox(), (Rect{{220, 270}, {10, 10}}));
    EXPECT_THAT(pixelAt({225, 275}), IsColor(kRed));
    EXPECT_EQ(parent->contentSize(), Size(100, 50));

    parent->setRotation(90);
    // A positive angle turns clockwise: the middle of the right edge, 100 from the centre, ends up
    // straight below it.
    EXPECT_THAT(parent->toWorld({100, 25}), IsNear({300, 200}));
    EXPECT_THAT(parent->toLocal({300, 200}), IsNear({100, 25}));
}

TEST_F(DrawingTest, OrderIsByZThenByAddingAndAGlobalZLiftsASubtree) {
    ColorLayer* parent = addBox(scene(), kWhite, {{}, {100, 100}});
    // A negative z puts a child behind its own parent, so this bar shows only where it sticks out,
    // beyond x = 100.
    addBox(*parent, kRed, {{}, {200, 20}}, -1);
    addBox(*parent, kGreen, {{0, 40}, {20, 20}}, 1);
    addBox(*parent, kRed, {{0, 40}, {40, 20}});
    // Equal z, so blue lies over the red added before it; green was added earlier still but wins
    // by its z.
    addBox(*parent, kBlue, {{0, 40}, {30, 20}});
    EXPECT_THAT(pixelAt({50, 10}), IsColor(kWhite));
    EXPECT_THAT(pixelAt({150, 10}), IsColor(kRed));
    EXPECT_THAT(pixelAt({10, 50}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({25, 50}), IsColor(kBlue));

    addBox(scene(), kBlack, {{}, {300, 300}}, 10);
    EXPECT_THAT(pixelAt({10, 50}), IsColor(kBlack));
    parent->setGlobalZ(1);
    // Opacity is not passed down, so the green child stays fully visible and shows that the whole
    // subtree was lifted over the black box.
    parent->setOpacity(0);
    EXPECT_THAT(pixelAt({10, 50}), IsColor(kGreen));
}

TEST_F(DrawingTest, BlendsAndGradients) {
    addBox(scene(), {100, 100, 100, 255}, {{}, {300, 100}});
    // With an alpha of 128/255, about 0.5, over 100: Alpha gives 50 x 0.5 + 100 x 0.5 = 75,
    // Premultiplied 50 + 100 x 0.5 = 100, and Additive 50 x 0.5 + 100 = 125.
    const std::pair<Blend, std::uint8_t> cases[] = {
        {Blend::Alpha, 75}, {Blend::Premultiplied, 100}, {Blend::Additive, 125}};
    for (const auto& [blend, expected] : cases) {
        ColorLayer* veil = addBox(scene(), {50, 50, 50, 128}, {{}, {10, 10}});
        veil->setBlend(blend);
        EXPECT_THAT(pixelAt({5, 5}), IsColor({expected, expected, expected}));
        veil->removeFromParent();
    }
    // Only the direction of the vector counts, here downwards: it is 10 long, yet the gradient
    // spans all 400.
    scene().addChild(GradientLayer::create(kRed, kBlue, {0, -10}, {100, 400}));
    EXPECT_THAT(pixelAt({50, 399}), IsColor(kRed));
    EXPECT_THAT(pixelAt({50, 0}), IsColor(kBlue));
}

TEST_F(DrawingTest, PicturesStandUprightAndCanBeCutFlippedTintedAndSliced) {
    Sprite* sprite = scene().addChild(Sprite::create(banner()));
    sprite->setPosition({15, 15});
    EXPECT_THAT(pixelAt({15, 25}), IsColor(kRed));
    sprite->setFlippedVertically(true);
    EXPECT_THAT(pixelAt({15, 5}), IsColor(kRed));
    sprite->setTextureRect({{0, 0}, {30, 8}});
    sprite->setColor({128, 255, 255});
    EXPECT_THAT(pixelAt({15, 15}), IsColor({128, 0, 0}));

    NineSlice* slice = scene().addChild(NineSlice::create());
    slice->setTexture(banner());
    slice->setContentSize({200, 200});
    slice->setPosition({200, 200});
    EXPECT_THAT(pixelAt({200, 295}), IsColor(kRed));
    // A plain stretch would carry the red third down to about y = 233; blue at 275 shows that the
    // border is not stretched along.
    EXPECT_THAT(pixelAt({200, 275}), IsColor(kBlue));
}

TEST_F(DrawingTest, ShadersOfOneSourceKeepTheirOwnUniforms) {
    for (const float level : {0.2F, 1.0F}) {
        const RefPtr<ShaderProgram> shader = ShaderProgram::compile(
            "precision mediump float; uniform float level; void main() { gl_FragColor = vec4(level, 0, 0, "
            "1); }");
        // Both sprites are drawn only after the loop. If equal sources shared one set of uniforms,
        // the second value would colour both; 0.2 x 255 = 51.
        shader->setUniform("level", level);
        Sprite* sprite = scene().addChild(Sprite::create(banner()));
        sprite->setShader(shader);
        sprite->setPosition({level * 100, 20});
    }
    EXPECT_THAT(pixelAt({20, 20}), IsColor({51, 0, 0}));
    EXPECT_THAT(pixelAt({100, 20}), IsColor(kRed));
}

TEST_F(DrawingTest, RectanglesAndStencilsClipAndNest) {
    const auto disc = [](Vec2 center) {
        DrawNode* shape = DrawNode::create();
        shape->fillCircle(center, 50, 24, kBlack);
        return shape;
    };
    ColorLayer* window = addBox(scene(), kBlue, {{}, {200, 110}});
    window->setClipsChildren(true);
    // At y = 100 the outer disc spans x from 50 to 150 and the inner one 100 to 200, so red is
    // left only between 100 and 150. The last point checked lies in both discs but above the
    // window's height of 110.
    Node* outer = window->addChild(StencilClip::create(disc({100, 100})));
    addBox(*outer->addChild(StencilClip::create(disc({150, 100}))), kRed, {{}, {300, 300}});
    addBox(*outer, kGreen, {{0, 0}, {80, 300}});

    EXPECT_THAT(pixelAt({125, 100}), IsColor(kRed));
    EXPECT_THAT(pixelAt({175, 100}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({60, 100}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({40, 100}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({125, 115}), IsColor(kBlack));
}

TEST_F(DrawingTest, ARenderTexturesPictureIsUprightAndOutlivesIt) {
    RenderTexture* target = RenderTexture::create(40, 40);
    target->beginWithClear(kBlue);
    target->render(*ColorLayer::create(kRed, {40, 10}));
    target->end();
    EXPECT_EQ(target->toImage().at(20, 39).rgb(), kRed);

    scene().addChild(target->sprite())->setPosition({20, 20});
    runFrame();
    EXPECT_THAT(pixelAt({20, 5}), IsColor(kRed));
    EXPECT_THAT(pixelAt({20, 35}), IsColor(kBlue));
}

/// The frame is filled at its start, unless its first drawing covers the whole of it opaquely. Each case
/// starts over a frame left all red, which must not show through where that drawing does not reach.
TEST_F(DrawingTest, OnlyAnOpaqueDrawingOverTheWholeFrameStandsInForItsFill) {
    const Size screen = visibleSize();
    Node* const holder = scene().addChild(Node::create());
    holder->setContentSize(screen);
    ColorLayer* const cover = addBox(*holder, kRed, {{}, screen});
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec2 point;
        Color3B expected;
    };
    const Case cases[] = {
        {"covering", [&] { cover->setColor(kGreen); }, {1, 1}, kGreen},
        {"moved by a point", [&] { cover->setX(1); }, {0, 1}, kBlack},
        {"turned", [&] { cover->setRotation(1); }, {2, screen.height - 2}, kBlack},
        {"translucent", [&] { cover->setOpacity(128); }, {1, 1}, {128, 0, 0}},
        {"clipped",
         [&] {
             // The cover still spans the frame, but the clip cuts off the last ten columns, so it
             // must not stand in for the fill.
             holder->setClipsChildren(true);
             holder->setContentSize({screen.width - 10, screen.height});
         },
         {screen.width - 5, 1},
         kBlack},
        {"turned, and larger than the frame",
         [&] {
             // It is larger by 50 points on each side and still leaves a corner bare once turned,
             // so size alone proves nothing.
             cover->setContentSize({screen.width + 100, screen.height + 100});
             cover->setPosition({-50, -50});
             cover->setRotation(-5);
         },
         {screen.width - 1, 1},
         kBlack},
        {"in a stencil that covers all",
         [&] {
             scene().addChild(StencilClip::create(ColorLayer::create(kBlack, screen)))->addChild(holder);
             cover->setX(1);
         },
         {0, 1},
         kBlack},
    };
    for (const auto& [name, change, point, expected] : cases) {
        scene().addChild(holder);
        // Undoes the change of the case before, so that cases do not add up; a case that changes
        // anything else needs its reset here.
        holder->setClipsChildren(false);
        holder->setContentSize(screen);
        cover->setColor(kRed);
        cover->setOpacity(255);
        cover->setRotation(0);
        cover->setContentSize(screen);
        cover->setPosition({});
        // Leaves the frame red, so a fill that was wrongly skipped shows as red instead of the
        // expected colour.
        ASSERT_THAT(pixelAt(point), IsColor(kRed));
        change();
        EXPECT_THAT(pixelAt(point), IsColor(expected)) << name;
    }
}

TEST_F(DrawingTest, NeighboursOfOneTextureAreOneDrawCall) {
    const RefPtr<Texture> texture = banner();
    for (int i = 0; i < 50; ++i) {
        scene().addChild(Sprite::create(texture))->setPosition({i * 10, 100});
    }
    const std::uint64_t before = Renderer::get().drawCalls();
    Stage::get().draw();
    EXPECT_EQ(Renderer::get().drawCalls() - before, 1);
}

TEST_F(DrawingTest, AFrameIsDrawnOnlyForAChangeThatCanBeSeen) {
    ColorLayer* shown = addBox(scene(), kRed, {{}, {10, 10}});
    ColorLayer* hidden = addBox(scene(), kRed, {{}, {10, 10}});
    ColorLayer* inHidden = addBox(*hidden, kRed, {{}, {10, 10}});
    hidden->setVisible(false);
    // Draws first to settle earlier changes, so the answer depends on this change alone.
    const auto redraws = [](const std::function<void()>& change) {
        Stage::get().draw();
        change();
        return Stage::get().needsRedraw();
    };
    EXPECT_FALSE(redraws([&] { shown->setPosition(shown->position()); }));
    EXPECT_FALSE(redraws([&] { inHidden->setX(5); }));
    EXPECT_TRUE(redraws([&] { shown->setX(5); }));
    EXPECT_TRUE(redraws([&] { shown->setVisible(false); }));
    EXPECT_TRUE(redraws([&] { hidden->setVisible(true); }));
    // Counts as visible only because the line before has shown its parent, so the order of these
    // checks matters.
    EXPECT_TRUE(redraws([&] { inHidden->removeFromParent(); }));
    EXPECT_EQ(framesDrawnIn(1), 0);
}

TEST_F(DrawingTest, NonsensicalSizesDrawNothingAndBreakNothing) {
    for (const float side : {0.0F, -5.0F, 1e30F, INFINITY, NAN}) {
        addBox(scene(), kRed, {{side, side}, {side, side}})->setClipsChildren(true);
        NineSlice* slice = scene().addChild(NineSlice::create());
        slice->setTexture(banner());
        slice->setContentSize({side, 0});
        Label* label = scene().addChild(Label::create("two words", "", side));
        label->setDimensions({side, side});
        label->setScale(side);
        // Zero, a negative, a huge value and NaN alike must end in a null texture; a plain cast of
        // the last ones to int would be undefined.
        EXPECT_EQ(RenderTexture::create(truncateToInt(side), 10), nullptr);
    }
    EXPECT_THAT(pixelAt({600, 600}), IsColor(kBlack));
}

}  // namespace
}  // namespace test
