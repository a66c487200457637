/*
 * Opens balloons on a screen and checks where they stand, which taps they let through, and when
 * they report and leave the registry. The fixture appends a word to `phases` for each callback, so
 * that one comparison checks both which came and in what order. Tests step time with `advance`,
 * and so can look at a balloon shortly before and after an animation ends.
 */
#include "engine/media/video_player.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "support/fake_media.h"
#include "ui/attached_baloon.h"
#include "ui/center_baloon.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace test {
namespace {

using namespace engine;
using namespace velunar;
using testing::ElementsAre;

constexpr char kTriangle[] = "filterPopupTriangle.png";
constexpr Size kBody{300, 200};
constexpr Size kWord{60, 30};

class BaloonTest : public EngineTest {
protected:
    BaloonTest() { screen->addChild(ColorLayer::create({200, 200, 200, 255})); }

    /// A word to point at, at those fractions of the room on screen.
    Node* addWord(Vec2 fractions) {
        // All words share one counter, whichever of them is tapped.
        Button* word = createTapArea(kWord, [this] { ++wordTaps; });
        word->addChild(ColorLayer::create(palette::kAccent, kWord));
        return addAt(*screen, word, fractions, visibleSize().at(fractions));
    }

    AttachedToNodeBaloon* openAt(Node* word) {
        auto* baloon = screen->addChild(AttachedToNodeBaloon::create(word));
        baloon->setBackground("wordInfoPopupBack.png");
        baloon->setTriangleSprite(kTriangle);
        // Set before opening, or the first phase could be missed.
        recordPhasesOf(*baloon);
        baloon->open(kBody, createContent());
        return baloon;
    }

    void recordPhasesOf(IBaloon& baloon) {
        baloon.setStartOpenCallback([this] { phases.emplace_back("opening"); });
        baloon.setOpenedCallback([this] { phases.emplace_back("opened"); });
        baloon.setStartCloseCallback([this] { phases.emplace_back("closing"); });
        baloon.setClosedCallback([this] {
            // The count is taken inside the callback, so "leaving 0" shows that the balloon had
            // left the registry before it reported.
            phases.push_back("closed, leaving " + std::to_string(IBaloon::getActiveInstancesCount()));
        });
    }

    static Layout* createContent() {
        Layout* content = Layout::create(kBody);
        addCentered(*content, regularLabel("hello", 30, kBlack));
        return content;
    }

    void removeScreen() {
        scene().removeAllChildren();
        runFrame();
    }

    /// Balloons that are still open report to `phases`.
    void TearDown() override { removeScreen(); }

    FakeMedia media;
    // Initialised before the constructor's body, which already adds the background to it. The
    // scene owns it, so it must not be used after `removeScreen`.
    Node* screen = scene().addChild(Layer::create());
    std::vector<std::string> phases;
    int wordTaps = 0;
};

TEST_F(BaloonTest, ACentreBalloonIsRegisteredFromOpeningUntilItIsGone) {
    const Node* word = addWord({0, 0});
    CenterBaloon* baloon = screen->addChild(CenterBaloon::create());
    recordPhasesOf(*baloon);
    baloon->setBackground("ZudedeVuvorodVelunar/Baloon_white.png");
    EXPECT_FALSE(IBaloon::isInstanceActive(baloon));

    baloon->open(kBody, createContent());
    // The content is still missing at 0.5 seconds and there at 0.7, so it appears only towards the
    // end of the opening.
    advance(0.5);
    EXPECT_EQ(findText("hello"), nullptr);
    advance(0.2);
    ASSERT_NE(findText("hello"), nullptr);
    EXPECT_THAT(findText("hello")->worldBox().center(), IsNear(visibleSize().center()));
    // The background of 200 shows as 100, so the shade around the balloon halves it.
    EXPECT_THAT(pixelAt({100, 100}), IsColor({100, 100, 100}));

    // The word lies under the shade, which must keep the tap from it.
    tap(word);
    EXPECT_EQ(wordTaps, 0);
    EXPECT_THAT(phases, ElementsAre("opening", "opened"));

    IBaloon::closeLastBaloon();
    advance(0.3);
    // A closing balloon stays registered until its animation is over, between 0.3 and 0.5 seconds
    // after the call.
    EXPECT_TRUE(IBaloon::isInstanceActive(baloon));
    advance(0.2);
    EXPECT_THAT(phases, ElementsAre("opening", "opened", "closing", "closed, leaving 0"));
    // With none left open, this must do nothing.
    IBaloon::closeLastBaloon();
}

TEST_F(BaloonTest, ABalloonThatGoesWithItsScreenLeavesTheRegistry) {
    openAt(addWord({0.5, 0.5}));
    removeScreen();
    // Removed during its opening, the balloon skips "opened" and "closing" but still reports that
    // it is closed.
    EXPECT_THAT(phases, ElementsAre("opening", "closed, leaving 0"));
}

TEST_F(BaloonTest, AnAttachedBalloonStaysOnScreenAndPointsAtItsNode) {
    const Size visible = visibleSize();
    // A margin of 2.5% stays free on either side. On a screen 1000 wide, the body's left edge lies
    // between 25 and 975 - 300 = 675, and at 350 when centred.
    const double leftmost = 0.025 * visible.width;
    const double rightmost = 0.975 * visible.width - kBody.width;
    const double centered = (visible.width - kBody.width) / 2;
    const struct {
        const char* name;
        Vec2 word;
        double left;
        bool isAbove;
    } cases[] = {{"bottom", {0.5, 0.02}, centered, true},
                 {"top", {0.5, 0.9}, centered, false},
                 {"left", {0.04, 0.4}, leftmost, true},
                 {"right", {0.96, 0.9}, rightmost, false}};

    for (const auto& [name, fractions, left, isAbove] : cases) {
        SCOPED_TRACE(name);
        Node* word = addWord(fractions);
        AttachedToNodeBaloon* baloon = openAt(word);
        advance(0.5);
        screenshot(std::string("baloon-") + name);

        const Rect target = word->worldBox();
        // From the label up: its parent is the content, and the parent of that is the body.
        const Rect body = findText("hello")->parent()->parent()->worldBox();
        const auto* triangle = static_cast<Sprite*>(findPicture(kTriangle));
        const Rect pointer = triangle->worldBox();
        EXPECT_NEAR(body.left(), left, 0.01);
        EXPECT_NEAR(pointer.center().x, target.center().x, 0.01);
        // The triangle fills the gap between body and word. Above the word it reaches from the
        // word's top to the body's bottom; below, from the body's top to the word's bottom.
        EXPECT_NEAR(pointer.bottom(), isAbove ? target.top() : body.top(), 0.01);
        EXPECT_NEAR(pointer.top(), isAbove ? body.bottom() : target.bottom(), 0.01);
        EXPECT_EQ(triangle->isFlippedVertically(), isAbove);
        // Otherwise the next case could find the "hello" and the triangle of this one.
        baloon->removeFromParent();
    }
}

TEST_F(BaloonTest, ATapBesideAnAttachedBalloonClosesItAndGoesThrough) {
    // This word lies where the balloon opens, above the other word, so the balloon must swallow
    // the tap.
    const Node* covered = addWord({0.5, 0.65});
    Node* word = addWord({0.5, 0.5});
    openAt(word);
    advance(0.5);

    tap(covered);
    EXPECT_EQ(wordTaps, 0);
    // The first tap starts the closing and also reaches the word. The second comes during the
    // closing and gets through too, but must not start another, so "closing" is listed once.
    tap(word);
    tap(word);
    EXPECT_EQ(wordTaps, 2);
    advance(0.5);
    EXPECT_THAT(phases, ElementsAre("opening", "opened", "closing", "closed, leaving 0"));
}

TEST_F(BaloonTest, AnExplanationPlaysOnceOpenPausesOnATapAndStopsOnClosing) {
    int closings = 0;
    NodeUtils::showVideoExplanationBaloon(screen, addWord({0.5, 0.2}), "https://example.com/why.mp4",
                                          [&] { ++closings; });
    advance(0.6);
    screenshot("explanation");
    EXPECT_TRUE(media.last("why.mp4").isPlaying());

    tap(find<VideoPlayer>());
    EXPECT_FALSE(media.last().isPlaying());
    tap(find<VideoPlayer>());
    EXPECT_TRUE(media.last().isPlaying());

    // A tap outside pauses the video at once, whereas the callback waits for the end of the
    // closing animation.
    tap({10, 10});
    EXPECT_FALSE(media.last().isPlaying());
    EXPECT_EQ(closings, 0);
    advance(0.5);
    EXPECT_EQ(closings, 1);
}

TEST_F(BaloonTest, AnExplanationDoesNotReportToAScreenThatIsBeingDestroyed) {
    NodeUtils::showVideoExplanationBaloon(screen, addWord({0.5, 0.2}), "https://example.com/why.mp4",
                                          [] { ADD_FAILURE(); });
    advance(0.6);
    removeScreen();
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
}

TEST_F(BaloonTest, EachButtonOfANotificationAnswersOnceAndClosesIt) {
    std::string answers;
    for (const char* button : {"Да", "Не сейчас"}) {
        NodeUtils::showNotificationBaloon_inner(
            "Сообщать о новых сериях?", "Да", "Не сейчас", [&] { answers += '1'; }, [&] { answers += '2'; },
            screen);
        advance(0.7);
        screenshot("notification");
        tapText(button);
        // The second tap meets a balloon that is already closing and must not answer again: the
        // two rounds give "12", where repeated answers would give "1122".
        tapText(button);
        advance(0.5);
        EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
    }
    EXPECT_EQ(answers, "12");
}

}  // namespace
}  // namespace test
