/*
 * Reads pixels back from the drawn scene to check blurred copies: snapshots of a node, the blur
 * loader and the panel that ScrollViewBlur keeps in step with its content. The usual subject is
 * createFlag(), whose two colours give away a copy that is upside down or shifted, and whose
 * border shows how far the blur spreads. The scroll view tests also count the copies asked for,
 * since scrolling must reuse the one blurred texture.
 */
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/node_utils.h"
#include "ui/scroll_view_blur.h"

namespace test {
using namespace engine;
using namespace velunar;
using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kBlue{0, 0, 255};

/// Red above blue.
Layout* createFlag(Size size) {
    Layout* flag = Layout::create(size);
    // Red fills the whole size and blue is laid over the lower half, so red has to be added first.
    flag->addChild(ColorLayer::create(kRed, size));
    flag->addChild(ColorLayer::create(kBlue, {size.width, size.height / 2}));
    return flag;
}

class BlurTest : public EngineTest {
protected:
    BlurTest() : EngineTest(kPhone) {}
};

TEST_F(BlurTest, ASnapshotCoversTheNodeUprightWithASoftEdge) {
    Sprite* snapshot = scene().addChild(NodeUtils::createBlurSpriteFromNode(createFlag({600, 600}), 6, 6, 6));

    // One texel stands for 6 points: 600 / 6 = 100, and the sprite is scaled back up to cover the
    // node.
    EXPECT_THAT(snapshot->texture()->size(), IsSize({100, 100}));
    EXPECT_THAT(snapshot->scaledSize(), IsSize({600, 600}));
    EXPECT_THAT(pixelAt({590, 590}), IsColor(kRed));
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kBlue));
    // Fifteen points from the border at 300, each half must have taken on some of the other's
    // colour, yet less than an even mix, which would be about 127.
    EXPECT_THAT(pixelAt({300, 315}).b, AllOf(Gt(15), Lt(110)));
    EXPECT_THAT(pixelAt({300, 285}).r, AllOf(Gt(15), Lt(110)));

    EXPECT_FALSE(NodeUtils::createBlurSpriteFromNode(Node::create(), 6, 6, 6)->texture());
}

TEST_F(BlurTest, APictureThatGaveUpItsPixelsIsBlurredAsBefore) {
    const RefPtr<Texture> picture = Texture::fromEncoded(solidPicture(600, 600, kRed));
    const auto showBlurOfPicture = [&] {
        scene().removeAllChildren();
        Layout* content = Layout::create({600, 600});
        content->addChild(Sprite::create(picture))->setPosition({300, 300});
        scene().addChild(NodeUtils::createBlurSpriteFromNode(content, 6, 6, 6));
    };
    showBlurOfPicture();
    EXPECT_THAT(pixelAt({300, 300}), IsColor(kRed));

    // Makes the picture give up its pixels, so the second blur must get them back before it draws.
    fillTheTextureBudget();
    showBlurOfPicture();
    EXPECT_THAT(pixelAt({300, 300}), IsColor(kRed)) << "not the white ground alone";
}

TEST_F(BlurTest, TheFallbackShaderBlursToo) {
    Sprite* picture = NodeUtils::createBlurSpriteFromNode(createFlag({600, 600}), 0, 1, 6);
    scene().addChild(picture);
    // The copy starts out sharp, plain red 8 points above the border, so blue found there later
    // can come only from the shader.
    EXPECT_THAT(pixelAt({300, 308}), IsColor(kRed));

    const RefPtr<ShaderProgram> shader = ShaderProgram::load("blur_old.fsh");
    shader->setUniform("resolution", Vec2{100, 100});
    picture->setShader(shader);
    EXPECT_THAT(pixelAt({300, 308}).b, Gt(15));
}

TEST_F(BlurTest, TheBlurLoaderFadesInOverAPaleCopyOfTheScreen) {
    scene().addChild(createFlag(visibleSize()));
    addAt(scene(), boldLabel("Tavrik Dedoda", 120), anchor::kTop, {640, 700});
    scene().addChild(NodeUtils::createBlurLoader());
    EXPECT_THAT(pixelAt({20, 20}), IsColor(kBlue));

    advance(0.5);
    screenshot("blur-loader");
    // White at 40% over the blue half: 0.4 × 255 = 102 in red and green, while blue stays at 255.
    EXPECT_THAT(pixelAt({20, 20}), IsColor({102, 102, 255}));
    EXPECT_THAT(find<ZudedeVuvorodLoader>()->worldBox().center(), IsNear({640, 360}));
}

class ScrollViewBlurTest : public BlurTest {
protected:
    // The 620 points of the view and the 100 of the panel fill the screen's 720, so y = 700 lies
    // on the panel.
    static constexpr Size kViewSize{1280, 620};
    static constexpr float kPanelHeight = 100;
    static constexpr Vec2 kOnPanel{640, 700};

    ScrollViewBlur* showView(float contentHeight) {
        panel = addAt(scene(), Sprite::create(), anchor::kBottomLeft, {0, kViewSize.height});
        panel->setFlippedVertically(true);
        const Size content{kViewSize.width, contentHeight};
        const auto copyContent = [this, content] {
            ++copiesMade;
            return createFlag(content);
        };
        auto* view = scene().addChild(ScrollViewBlur::create(copyContent, panel, kPanelHeight, kGreen));
        view->setContentSize(kViewSize);
        view->setInnerSize(content);
        view->addChild(createFlag(content));
        view->updateBlurTexture();
        return view;
    }

    Sprite* panel = nullptr;
    int copiesMade = 0;
};

TEST_F(ScrollViewBlurTest, ThePanelShowsWhatHasScrolledUnderItWithoutANewBlur) {
    ScrollViewBlur* view = showView(2000);
    const RefPtr<Texture> blur = panel->texture();
    // Twenty points go to a texel: 1280 / 20 = 64, and (2000 + 100) / 20 = 105, the content plus
    // the height of the panel.
    EXPECT_THAT(blur->size(), IsSize({64, 105}));
    EXPECT_THAT(panel->scaledSize(), IsSize({1280, kPanelHeight}));
    EXPECT_THAT(pixelAt(kOnPanel), IsColor(kGreen, 12));

    // Pulls the content up by about 400 points. Its top then lies near 1020, so the panel at 700
    // shows the upper, red half, which is 1000 points tall.
    drag({640, 100}, {640, 500});
    EXPECT_THAT(pixelAt(kOnPanel), IsColor(kRed));

    int eventsHeard = 0;
    view->addEventListener([&](ScrollView*, ScrollView::Event) { ++eventsHeard; });
    view->scrollToBottom(0.1);
    advance(0.2);
    EXPECT_THAT(pixelAt(kOnPanel), IsColor(kBlue));
    EXPECT_GT(eventsHeard, 0);
    EXPECT_EQ(panel->texture(), blur);
    EXPECT_EQ(copiesMade, 1);
}

TEST_F(ScrollViewBlurTest, SurvivesContentOfAnySizeAndAMissingPanel) {
    showView(1e7);
    EXPECT_EQ(panel->texture()->height(), Texture::longestSide());

    Sprite* untouched = Sprite::create();
    // Empty content and a panel height of 0 leave nothing to blur, and the sprite must stay
    // without a texture.
    ScrollViewBlur::create([] { return Layout::create(); }, untouched, 0, kGreen)->updateBlurTexture();
    EXPECT_FALSE(untouched->texture());

    ScrollViewBlur::create([] { return createFlag({100, 100}); }, nullptr, 10, kGreen)->updateBlurTexture();
    EXPECT_THAT(logText(), HasSubstr("panel_sprite == nullptr!"));
}

}  // namespace
}  // namespace test
