/*
 * Exercises the node helpers against a running scene: text sizes and shortening, placing,
 * underlines, tree walks, snapshots, loaders, video and scroll fading. Most tests build a node
 * through a helper, put it into the scene and then read back boxes, pixels or opacity. Time passes
 * just where a test calls advance(), so what is checked before such a call has to hold at once.
 * The video tests go through play() and see the outcome in the fixture's fake media.
 */
#include "ui/node_utils.h"

#include <set>

#include "core/deployment.h"
#include "engine/actions/actions.h"
#include "engine/media/video_player.h"
#include "engine/scene/layer.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine_test.h"
#include "support/fake_media.h"
#include "ui/dotted_line.h"
#include "ui/elements.h"
#include "ui/loaders.h"

namespace test {
namespace {

using namespace engine;
using namespace velunar;
using testing::ElementsAre;

constexpr Color3B kRed{255, 0, 0};

class NodeUtilsTest : public EngineTest {
protected:
    NodeUtilsTest() : EngineTest(kPhone) {}

    // The scene owns the returned player, which may therefore be destroyed while a test still
    // holds the pointer; a test that lets it remove itself has to keep a WeakPtr.
    static VideoPlayer* play(const std::string& source, NodeUtils::Callback onCompleted = {},
                             bool removes = false, NodeUtils::VideoListener listener = {}) {
        VideoPlayer* video = scene().addChild(NodeUtils::createVideoPlayerWithPreloader(
            source, {320, 180}, std::move(onCompleted), removes, false, std::move(listener)));
        video->play();
        return video;
    }

    FakeMedia media;
};

TEST_F(NodeUtilsTest, FontStepsAreCutToWholePointsAndUnknownOnesAreTheBase) {
    std::vector<int> sizes;
    // Steps -1 and 10 lie just outside the table and fall back to 18, the size of step 0. The cut
    // shows at step 1, where 18 * 1.25 = 22.5 gives 22.
    for (int step = -1; step <= 10; ++step) {
        sizes.push_back(NodeUtils::getFontSize(static_cast<FontSize>(step)));
    }
    EXPECT_THAT(sizes, ElementsAre(18, 18, 22, 27, 31, 36, 40, 45, 54, 63, 72, 18));
}

TEST_F(NodeUtilsTest, RecordsPlaceNodesFromTheTopOfTheScreen) {
    const Button* button = NodeUtils::createButton(
        {.title = "Да", .anchor = anchor::kTopLeft, .position = {10, 20}, .size = {200, 50}});
    // The record's y counts down from the top of a screen 720 high, while nodes count up from the
    // bottom: 720 - 20 - 50 = 650 for the button's lower edge, and 720 - 20 = 700 for the label.
    EXPECT_EQ(button->boundingBox(), (Rect{{10, 650}, {200, 50}}));
    EXPECT_EQ(NodeUtils::createLabel({.text = "Да", .position = {10, 20}})->position(), Vec2(10, 700));
}

TEST_F(NodeUtilsTest, ALabelIsShortenedByWholeCharacters) {
    // Each Cyrillic letter takes two bytes in UTF-8, so a cut by bytes could split one. Where no
    // letter fits beside the dots, or the room is negative, the dots remain alone. The last text
    // ends in a byte that is not valid UTF-8 and must still be shortened.
    const struct {
        const char* text;
        double room;  // a share of the label's width
        const char* result;
    } cases[] = {{"абвгдежзик", 1, "абвгдежзик"},
                 {"абвгдежзик", 0.55, "аб..."},
                 {"абвгдежзик", 0.35, "..."},
                 {"абвгдежзик", -1, "..."},
                 {"abcdefghi\xFF", 0.55, "ab..."}};
    for (const auto& [text, room, result] : cases) {
        Label* label = regularLabel(text, 20);
        // The limit is compared with the width after scaling; a helper that measured the unscaled
        // text would find it half as wide and cut too little.
        label->setScale(2);
        NodeUtils::fixLabelWidth(label, static_cast<float>(room * label->scaledSize().width));
        EXPECT_EQ(label->text(), result);
    }
}

TEST_F(NodeUtilsTest, TheUnderlineHasADotForEachFourFifthsOfASpace) {
    const float space = regularLabel(" ", 40)->width();
    for (const auto& [spaces, dots] : {std::pair{1.7, 0}, std::pair{4.5, 4}}) {
        Button* button = scene().addChild(Button::create());
        button->setTitle("i", kRegularFont, 40)->setDimensions({spaces * space, 0});
        NodeUtils::underlineDotslabel(button, kRed);
        // Four dots span 4 * 0.8 - 0.2 = 3 spaces, as the last step goes without its gap. For no
        // dots the formula would give -0.2, hence the separate 0.
        EXPECT_NEAR(find<DrawNode>()->width(), dots == 0 ? 0 : (dots * 0.8 - 0.2) * space, 0.01);
    }
}

TEST_F(NodeUtilsTest, TheUnderlineEndsWhereASpaceHasNoWidth) {
    // Steps derived from a zero width would cover no distance, so the line has to come out empty
    // instead of trying to fill its 100 points.
    EXPECT_EQ(createDottedLine(100, 0, kRed)->width(), 0);
}

TEST_F(NodeUtilsTest, TheWalkTakesParentsFirstAndGoesIntoScrolledContent) {
    const auto add = [](Node* parent, Node* child, const char* name) {
        child->setName(name);
        return parent->addChild(child);
    };
    Node* list = add(&scene(), NodeUtils::createScrollView(Axis::Vertical, {9, 9}, {9, 99}, true), "a");
    add(add(list, Node::create(), "b"), Node::create(), "c");
    add(list, Node::create(), "d");
    std::string order;
    NodeUtils::recursiveNodeTask(list, [&](Node* node) { order += node->name(); });
    // "c" before "d" shows that a branch is finished before its sibling starts; a walk level by
    // level would give "abdc".
    EXPECT_EQ(order, "abcd");
}

TEST_F(NodeUtilsTest, ACopyOfANodeIsUprightAndCanBeRemovedAfterAnAction) {
    Node* flag = ColorLayer::create(kWhite, {20, 20});
    flag->addChild(ColorLayer::create(kRed, {20, 10}));
    flag->setScale(2);
    Sprite* copy = scene().addChild(NodeUtils::antialiasNode2x(flag));
    // The flag's scale of 2 is part of the copy: 20 x 20 becomes 40 x 40. Its red lower half then
    // reaches up to y = 20, so a copy turned upside down would swap the two colours checked below.
    EXPECT_EQ(copy->worldBox(), (Rect{{}, {40, 40}}));
    EXPECT_THAT(pixelAt({35, 5}), IsColor(kRed));
    EXPECT_THAT(pixelAt({35, 35}), IsColor(kWhite));

    // The scene runs the sequence, so the action does not depend on the node that it removes.
    scene().runAction(NodeUtils::createSequenceRemoveAfterAction(copy, act::delay(0.1)));
    advance(0.2);
    EXPECT_EQ(find<Sprite>(), nullptr);
}

TEST_F(NodeUtilsTest, LoadersLoopThroughAllTheirFrames) {
    scene().addChild(ColorLayer::create(palette::kBackground));
    scene().addChild(NodeUtils::createLoader(0.7F));
    // Looked up before the dots loader joins the scene; two lookups after that would return the
    // same sprite.
    const Sprite* standard = find<Sprite>();
    addAt(scene(), NodeUtils::createDotsLoader(), anchor::kCenter, {640, 200});
    const Sprite* dots = find<Sprite>();

    for (const auto& [sprite, frames] : {std::pair{standard, 36}, std::pair{dots, 30}}) {
        // A frame is known by the corner of its texture rectangle. Repeats collapse in the set, so
        // its size is the number of different frames met during the 150 steps.
        std::set<std::pair<float, float>> seen;
        for (int frame = 0; frame < 150; ++frame) {
            advance(kFrame);
            seen.emplace(sprite->textureRect().left(), sprite->textureRect().bottom());
        }
        EXPECT_EQ(std::ssize(seen), frames);
    }
    screenshot("loaders");
}

TEST_F(NodeUtilsTest, AVideoSourceIsAUrlOrAFile) {
    setDeployment({.videoDomain = "video.example.com"});
    for (const char* source : {"http://a.example/1.mp4", "video.example.com/2.mp4", "icon_sound.png"}) {
        play(source);
    }
    EXPECT_THAT(media.locations(),
                ElementsAre("http://a.example/1.mp4", "https://video.example.com/2.mp4",
                            testing::AllOf(testing::StartsWith("/"), testing::EndsWith("/icon_sound.png"))));
}

TEST_F(NodeUtilsTest, AVideoShowsALoaderUntilItPlaysAndCanLeaveAfterItsEnd) {
    // With starts off, the player stays in its loading state until start() is called, which gives
    // the test time to find the loader.
    media.script = {.duration = 1, .starts = false};
    int completions = 0;
    std::vector<PlaybackEvent> events;
    const WeakPtr<VideoPlayer> video = play(
        "https://a.example/1.mp4", [&] { ++completions; }, true,
        [&](VideoPlayer*, PlaybackEvent event) { events.push_back(event); });
    advance(1);
    EXPECT_NE(find<ZudedeVuvorodLoader>(), nullptr);

    media.last().start();
    // Runs 0.1 past the one second of media. The completion has been reported by then, but the
    // player is still alive, and it goes during the next 0.2.
    advance(1.1);
    EXPECT_EQ(find<ZudedeVuvorodLoader>(), nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(events, ElementsAre(PlaybackEvent::Playing, PlaybackEvent::Completed));
    EXPECT_TRUE(video);
    advance(0.2);
    EXPECT_FALSE(video);
}

TEST_F(NodeUtilsTest, RowsFadeAsTheyLeaveAScrollViewAtTheBottom) {
    ScrollView* view = NodeUtils::createScrollView(Axis::Vertical, {200, 200}, {200, 400}, false);
    // The view covers y = 200 to 400 and starts at the top of its content, so content y = 200 lies
    // on its lower edge. The row at 250 is wholly inside, the one at 145 has 55 of its 100 points
    // below the edge, and the one at 50 is out of view.
    addAt(scene(), view, anchor::kLeft, {0, 300});
    std::vector<Node*> rows;
    for (const int y : {250, 145, 50}) {
        rows.push_back(addAt(*view, Layout::create({200, 100}), anchor::kBottomLeft, {0, y}));
    }
    NodeUtils::addTransparentEffectToScroll(view);
    EXPECT_EQ(rows[0]->opacity(), 255);
    EXPECT_EQ(rows[1]->opacity(), 63);
    EXPECT_EQ(rows[2]->opacity(), 0);

    // Pulls the content upwards until the last row is inside the view, where it must regain its
    // full opacity.
    drag({100, 210}, {100, 600});
    EXPECT_EQ(rows[2]->opacity(), 255);
}

}  // namespace
}  // namespace test
