/*
 * Draws buttons on a black ground and samples single pixels to check their shape, colours and
 * press behaviour. add() replaces the previous button and puts the new one at kCorner, and at()
 * counts from that same corner with y pointing up, so row 0 is the bottom edge. The last test
 * follows the short-lived sprite that ButtonCoolEffect sends out.
 */
#include <set>

#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "support/engine_test.h"
#include "ui/button_cool_effect.h"
#include "ui/color_button.h"
#include "ui/elements.h"

namespace test {
namespace {

using namespace engine;
using namespace velunar;
using testing::SizeIs;

constexpr Color3B kFill{100, 150, 200};
// Four fifths of kFill in each channel: 100 becomes 80, 150 becomes 120 and 200 becomes 160.
constexpr Color3B kShadow{80, 120, 160};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};
constexpr Vec2 kCorner{100, 100};

class ColorButtonTest : public EngineTest {
protected:
    ColorButtonTest() { scene().addChild(ColorLayer::create(kBlack)); }

    // The default size has fractions, so a test can see them cut off: 200.7 by 60.9 becomes 200 by
    // 60.
    ColorButton* add(const ColorButton::Option& option, Size size = {200.7, 60.9}) {
        scene().removeChildByName("button");
        auto* button = addAt(scene(), ColorButton::createWithOption(size, option), {}, kCorner);
        button->setName("button");
        button->onTap([this] { ++taps; });
        return button;
    }

    /// The pixel in that column and row of the button.
    static Color3B at(int x, int y) { return pixelAt(kCorner + Vec2{x + 0.5, y + 0.5}); }

    int taps = 0;
};

TEST_F(ColorButtonTest, ARaisedButtonSinksWithItsChildrenWhilePressed) {
    // With the same shadowOffset of 6, rounded corners give a depth of 6 and square ones a depth
    // of 3. In the square case row 2 is still shadow and row 3 is already the face.
    for (const auto& [radius, depth] : {std::pair{10, 6}, std::pair{0, 3}}) {
        SCOPED_TRACE(radius);
        ColorButton::Option option = ColorButton::plainOption(kFill, "Смотреть", 24, radius);
        option.shadowOffset = 6;
        ColorButton* button = add(option);
        const Node* icon = addCentered(*button, Node::create());
        EXPECT_EQ(button->contentSize(), Size(200, 60));
        EXPECT_THAT(at(20, depth - 1), IsColor(kShadow));
        EXPECT_THAT(at(20, depth), IsColor(kFill));
        screenshot("button-idle-" + std::to_string(radius));

        touchDown(button->worldBox().center());
        // The face has sunk by the depth: it now covers the bottom row and uncovers the shadow
        // colour at the top, and the icon goes down just as far.
        EXPECT_THAT(at(20, 0), IsColor(kFill));
        EXPECT_THAT(at(20, 59), IsColor(kShadow));
        EXPECT_EQ(icon->y(), 30 - depth);
        screenshot("button-pressed-" + std::to_string(radius));

        touchUp();
        EXPECT_THAT(at(20, 0), IsColor(kShadow));
        EXPECT_EQ(icon->y(), 30);
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(ColorButtonTest, TheOverlayShowsWhilePressedAndAPressThatSlidesOffIsNoTap) {
    ColorButton* button = add({.firstColor = kBlue,
                               .secondColor = kBlue,
                               .cornerRadius = 10,
                               .overlayColor = {kRed, 128},
                               .overlay = true});
    touchDown(button->worldBox().center());
    // Red at 128 of 255 over blue gives 128 of red and leaves 255 − 128 = 127 of blue.
    EXPECT_THAT(at(100, 30), IsColor({128, 0, 127}));
    touchMove({600, 600});
    touchUp();
    EXPECT_THAT(at(100, 30), IsColor(kBlue));

    button->setEnabled(false);
    tap(button);
    EXPECT_EQ(taps, 0);
}

TEST_F(ColorButtonTest, TheGradientRunsDownFromTheFirstColour) {
    // The wider the button, the fewer times it is redrawn for smoothness.
    for (const auto& [radius, width] : {std::pair{0, 200}, std::pair{20, 200}, std::pair{20, 1100}}) {
        // The multiplication turns the int into a float, which the braces would otherwise refuse
        // as a narrowing.
        add({.firstColor = kRed, .secondColor = kBlue, .cornerRadius = 1.0F * radius}, {width, 60});
        // Over 60 rows red and blue change by about 4 a row, so the end rows may be slightly off
        // the pure colour.
        EXPECT_THAT(at(100, 59), IsColor(kRed, 6));
        EXPECT_THAT(at(100, 0), IsColor(kBlue, 6));
    }
}

TEST_F(ColorButtonTest, RoundedCornersAreSmooth) {
    add({.cornerRadius = 20});
    std::set<int> shades;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            shades.insert(at(x, y).r);
        }
    }
    // A hard edge would give two shades, the white of the button and the black of the ground.
    EXPECT_THAT(shades, SizeIs(testing::Gt(5)));
    EXPECT_THAT(at(199, 59), IsColor(kBlack));
    EXPECT_THAT(at(199, 30), IsColor(kWhite));
}

TEST_F(ColorButtonTest, ANewBorderReplacesTheOldAndAnEmptyButtonIsHarmless) {
    ColorButton* button = add({.cornerRadius = 10, .shadow = true}, {});
    button->addBorder(kRed);
    button->addBorder(kBlue);
    EXPECT_THAT(findAll<DrawNode>(), SizeIs(1));
    EXPECT_THAT(at(5, 5), IsColor(kBlack));
}

TEST_F(ColorButtonTest, ASectorCoversOnlyItsAngles) {
    ColorButton::drawCircleSegment(scene().addChild(DrawNode::create()), kCorner, 50, 90, 180, kRed, 8);
    // Angles run counterclockwise from the right, so 90 to 180 is the upper left quarter.
    EXPECT_THAT(at(-20, 20), IsColor(kRed));
    EXPECT_THAT(at(20, 20), IsColor(kBlack));
    EXPECT_THAT(at(-20, -20), IsColor(kBlack));
}

using CoolEffectTest = EngineTest;

TEST_F(CoolEffectTest, ATapSendsOutAGhostThatFadesAway) {
    auto* button = addCentered(scene(), ButtonCoolEffect::create({.normal = "icon_sound.png"}));
    int taps = 0;
    button->onTap([&] { ++taps; });
    tap(button);
    advance(0.25);
    EXPECT_EQ(taps, 1);
    ASSERT_THAT(findAll<Sprite>(), SizeIs(1));
    EXPECT_NEAR(find<Sprite>()->scale().x, 1.21, 0.03);
    EXPECT_NEAR(find<Sprite>()->opacity(), 50, 8);

    advance(0.3);
    EXPECT_EQ(find<Sprite>(), nullptr);
}

}  // namespace
}  // namespace test
