/*
 * Checks the bars over the video: when they show and leave, what the time and the slider tell, and
 * how taps and drags move the stream. Gestures go in as touches, and advance gives the clock the
 * time that slides and double taps need. The results are read from the bars, the stream's seeks
 * and the positions that the server got.
 */
#include "engine/scene/stage.h"
#include "player/player_test.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::IsEmpty;

class ToolbarTest : public PlayerTest {
protected:
    // Also checks that both bars move together. Call it once a slide is over: halfway the toolbar
    // is not at 0, while the top panel is already below the upper edge.
    static bool showsBars() {
        const bool showsToolbar = toolbar().y() == 0;
        EXPECT_EQ(player()->topPanel()->y() < visibleSize().height, showsToolbar);
        return showsToolbar;
    }

    static Vec2 onSlider(double share) { return pointOnSlider(*find<Slider>(), share); }
};

TEST_F(ToolbarTest, AShortVideoGivesTheRoomOfTheHoursToTheSlider) {
    media.script.duration = 3600;
    openFilm();
    skipTo(750);
    EXPECT_TRUE(findText(" 00:12:30 / 01:00:00 "));
    const Rect withHours = find<Slider>()->worldBox();
    pressBack();

    // One second short of an hour, so the hours go. The slider grows to the left and its right
    // edge stays. 750 / 3599 is 20.8 percent, cut to 20.
    media.script.duration = 3599;
    openFilm();
    skipTo(750);
    EXPECT_TRUE(findText(" 12:30 / 59:59 "));
    EXPECT_EQ(toolbar().percent(), 20);
    EXPECT_LT(find<Slider>()->worldBox().left(), withHours.left());
    EXPECT_NEAR(find<Slider>()->worldBox().right(), withHours.right(), 0.01);
}

TEST_F(ToolbarTest, ADurationThatArrivesLateStillGivesTheSliderTheRoomOfTheHours) {
    media.script.duration = 3599;
    openFilm();
    skipTo(750);
    const Rect early = find<Slider>()->worldBox();
    pressBack();

    media.script.tellsDuration = false;
    openFilm();
    skipTo(740);
    EXPECT_TRUE(findText(" 12:20 / 00:00 "));
    stream().script.tellsDuration = true;
    skipTo(750);
    EXPECT_TRUE(findText(" 12:30 / 59:59 "));
    EXPECT_EQ(toolbar().percent(), 20);
    EXPECT_THAT(find<Slider>()->worldBox().origin, IsNear(early.origin, 0.01F));
    EXPECT_THAT(find<Slider>()->worldBox().size, IsSize(early.size));
    screenshot("player-toolbar");
}

TEST_F(ToolbarTest, TheBarsLeaveAfterFiveSecondsAndComeBackAtATap) {
    openFilm();
    advance(4.7);
    EXPECT_TRUE(showsBars());
    advance(0.7);
    EXPECT_FALSE(showsBars());

    tap(visibleSize().center());
    // A second tap may still follow, so a single tap takes effect only after the half second of a
    // double tap.
    advance(0.4);
    EXPECT_FALSE(showsBars());
    advance(0.5);
    EXPECT_TRUE(showsBars());
    advance(5);
    EXPECT_FALSE(showsBars());

    doubleTapAt(0.5);
    advance(10);
    EXPECT_TRUE(showsBars());
    EXPECT_FALSE(stream().isPlaying());
}

TEST_F(ToolbarTest, WhileTheFilmPlaysThePressesAndTheBarsThatATapMovesAreDrawnAtTheDisplaysRate) {
    constexpr double kSlide = 0.3;
    constexpr double kDoubleTapWindow = 0.5;
    media.script.framesPerSecond = 10;  // as the sample films
    openFilm();
    advance(5.5);
    ASSERT_FALSE(showsBars());
    const auto tapThePicture = [&] {
        tap(visibleSize().center());
        advance(kDoubleTapWindow);
        // Counted once the wait for a second tap is over, when the slide begins: 0.3 / kFrame
        // frames, against 3 pictures of the video.
        return framesDrawnIn(kSlide);
    };
    EXPECT_NEAR(tapThePicture(), kSlide / kFrame, 1) << "showing";
    EXPECT_TRUE(showsBars());

    const Vec2 settings = findPicture(kSettingsIcon)->worldBox().center();
    EXPECT_TRUE(isDrawnAtOnce([&] { touchDown(settings); }));
    // Leaves the icon before lifting, so that no popup opens and the next tap reaches the picture.
    touchMove(settings + Vec2{0, 200});
    touchUp();

    EXPECT_NEAR(tapThePicture(), kSlide / kFrame, 1) << "hiding";
    EXPECT_FALSE(showsBars());
    EXPECT_TRUE(stream().isPlaying());
}

TEST_F(ToolbarTest, DoubleTapsAtTheSidesJumpTenSecondsWithinTheVideo) {
    openFilm();
    for (const auto& [from, side] : {std::pair{4.0, 0.19}, {100.0, 0.19}, {100.0, 0.81}, {595.0, 0.81}}) {
        skipTo(from);
        doubleTapAt(side);
    }
    // 4 - 10 stops at 0 and 595 + 10 at 600. The last 0 is the report of the end.
    EXPECT_THAT(reportedPositions(), ElementsAre(0, 90, 110, 600, 0));
}

TEST_F(ToolbarTest, TwoSlowTapsAreNoJump) {
    openFilm();
    for (int count = 0; count < 2; ++count) {
        tap(visibleSize().at({0.9, 0.5}));
        advance(0.6);
    }
    EXPECT_THAT(stream().seeks(), IsEmpty());
}

TEST_F(ToolbarTest, TheSliderHoldsTheVideoUntilItIsReleased) {
    openFilm();
    touchDown(onSlider(0.2));
    touchMove(onSlider(0.5));
    advance(6);
    EXPECT_FALSE(stream().isPlaying());
    EXPECT_TRUE(findText(" 05:00 / 10:00 "));
    EXPECT_TRUE(showsBars());

    touchUp();
    EXPECT_TRUE(stream().isPlaying());
    EXPECT_THAT(reportedPositions(), ElementsAre(300));
}

TEST_F(ToolbarTest, TheBarAboveAndBelowTheSliderWorksItToo) {
    openFilm();
    tap({onSlider(0).x - 40, 2});
    EXPECT_THAT(stream().seeks(), IsEmpty());

    // The slider works in whole percent: 0.755 becomes 75, and 75 percent of 600 seconds is 450.
    touchDown({onSlider(0.755).x, 2});
    EXPECT_EQ(stream().position(), 450);
    // The drag goes on far off the bar, and left of the slider means 0.
    touchMove({0, 300});
    touchUp();
    EXPECT_THAT(reportedPositions(), ElementsAre(0));
    EXPECT_TRUE(stream().isPlaying());
}

TEST_F(ToolbarTest, WithoutADurationNeitherAForwardJumpNorTheSliderMovesTheVideo) {
    media.script.tellsDuration = false;
    openFilm();
    skipTo(100);
    EXPECT_EQ(toolbar().percent(), 0);
    doubleTapAt(0.9);
    EXPECT_THAT(stream().seeks(), IsEmpty());

    tap(onSlider(0.5));
    // The tap on the slider reports, but the position is still 100.
    EXPECT_THAT(reportedPositions(), ElementsAre(100));
}

}  // namespace
}  // namespace test
