/*
 * Checks how text is measured, broken into lines, drawn and cached. The wrapping tests call
 * breakIntoLines directly and compare the byte ranges it returns. The drawing tests add a label to
 * the scene, capture the stage and judge the box around the pixels that are not black. A label
 * from the helper has no parent yet, so it must join the scene before it can show up there.
 */
#include "engine/graphics/text_layout.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;

class LabelTest : public EngineTest {
protected:
    static Label* label(const std::string& text) { return Label::create(text, Font::kDefaultFile, 30); }

    /// The lines of `text` in the width of `measure`.
    static std::vector<std::string> wrapped(const std::string& text, const std::string& measure) {
        Font& font = *Font::get("", 30);
        std::vector<std::string> lines;
        for (const TextLine& line :
             breakIntoLines(text, font, static_cast<float>(font.measure(measure) + 4))) {
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        }
        return lines;
    }

    /// The box around everything that is not black.
    static Rect ink() {
        const Image picture = Stage::get().capture();
        // `low` starts beyond the last pixel, so the first lit one replaces it. A wholly black
        // picture leaves it there and gives a negative size.
        Vec2 low{picture.width(), picture.height()};
        Vec2 high;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Row 0 of the scan is the last row of the picture, so y grows upwards like scene
                // coordinates.
                if (const Vec2 point{x, y}; picture.at(x, picture.height() - 1 - y).rgb() != kBlack) {
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                }
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(LabelTest, SpacesCountAlsoTrailingOrAlone) {
    const float space = label(" ")->width();
    EXPECT_GT(space, 4);
    EXPECT_NEAR(label("слово ")->width(), label("слово")->width() + space, 1);
    EXPECT_EQ(label("a\nb")->height(), 2 * label("a")->height());
    EXPECT_EQ(label("")->contentSize(), Size());
}

TEST_F(LabelTest, WrapsAtWordsAndBreaksOneThatIsTooLong) {
    EXPECT_THAT(wrapped("один два три\n\nда", "один два"), ElementsAre("один два", "три", "", "да"));
    // The ten letters do not fit beside the first word, so they start a new line and are then cut
    // into 4 + 4 + 2.
    EXPECT_THAT(wrapped("о оооооооооо", "оооо"), ElementsAre("о", "оооо", "оооо", "оо"));
    // Even a limit narrower than one letter must put a letter on each line, or breaking would make
    // no progress.
    EXPECT_THAT(wrapped("ab", ""), ElementsAre("a", "b"));
}

TEST_F(LabelTest, NoWrappedLineIsWiderThanItsLimit) {
    const std::string text = "В самом маленьком кафе города четыре столика, упрямая кофемашина и завсегдатаи";
    for (const int size : {17, 19, 22}) {
        Font& font = *Font::get({}, size);
        for (int limit = 60; limit < 700; ++limit) {
            for (const TextLine& line : breakIntoLines(text, font, static_cast<float>(limit))) {
                ASSERT_LE(line.width, limit) << "at size " << size;
            }
        }
    }
}

TEST_F(LabelTest, IsAlignedAndCutWithinItsDimensions) {
    Label* text = scene().addChild(label("HH\nHH\nHH"));
    const float lineHeight = text->height() / 3;
    text->place(anchor::kBottomLeft, {100, 100});
    // The box spans x from 100 to 500, hence the centre at 300. From its top, two lines reach down
    // to half a line above y = 100, so ink below that would be part of the third.
    text->setDimensions({400, 2.5 * lineHeight});
    text->setAlignment(TextAlignment::Center);

    const Rect drawn = ink();
    EXPECT_NEAR(drawn.center().x, 300, 2);
    EXPECT_GT(drawn.bottom(), 100 + lineHeight / 2);
    EXPECT_GT(drawn.size.height, lineHeight);

    text->setShadow({255, 0, 0, 255}, {3, -3});
    // The red shadow counts as ink and lies 3 lower than the text.
    EXPECT_EQ(ink().bottom(), drawn.bottom() - 3);
}

TEST_F(LabelTest, EqualTextsShareATexture) {
    scene().addChild(label("Словарь"));
    Stage::get().draw();
    const std::size_t forOne = Texture::residentBytes();
    scene().addChild(label("Словарь"));
    Stage::get().draw();
    EXPECT_GT(forOne, 0);
    EXPECT_EQ(Texture::residentBytes(), forOne);
}

TEST_F(LabelTest, InvalidAndEnormousTextsAreDrawnAsFarAsTheyCanBe) {
    using namespace std::string_literals;
    // The first text has a stray byte, an embedded zero that the `s` suffix keeps, and a two-byte
    // character cut short at the end.
    for (const std::string& text : {"a\xFF\0b\xD0"s, std::string(1'000'000, 'W')}) {
        for (const int width : {0, 300}) {
            // The previous label would otherwise supply the ink.
            scene().removeAllChildren();
            Label* shown = scene().addChild(label(text));
            shown->setDimensions({width, 0});
            shown->place(anchor::kTopLeft, {0, 700});
            EXPECT_FALSE(ink().size.isEmpty());
        }
    }
}

}  // namespace
}  // namespace test
