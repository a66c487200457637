#include "player/phrase_list.h"

#include "engine/scene/stage.h"
#include "player/audio_player.h"
#include "player/player_test.h"
#include "ui/baloon.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PhraseListTest : public PlayerTest {
protected:
    // The film must be playing, as the pause icon is what gets tapped.
    void pauseAt(double seconds) {
        skipTo(seconds);
        tapPicture(kPauseIcon);
    }

    static ScrollView& list() { return *find<ScrollView>(); }
    // The row has to exist at the moment, so scroll to it first if it is far away.
    static Node& row(int index) { return *list().childByName(std::to_string(index)); }

    static std::vector<int> rowsFromTop() {
        Node::Children rows = list().children();
        // The order of the children says nothing about the screen. As y grows upwards, the
        // greatest comes first.
        std::ranges::sort(rows, std::greater(), [](const Node* row) { return row->y(); });
        std::vector<int> indices;
        for (const Node* const row : rows) {
            indices.push_back(std::stoi(row->name()));
        }
        return indices;
    }

    static Vec2 speakerOf(int index) { return row(index).toWorld(row(index).contentSize().at({0.05, 0.5})); }
    static Vec2 soundOf(int index) { return row(index).toWorld(row(index).contentSize().at({0.9, 0.5})); }
    /// The first word of the line, which names its number.
    static Vec2 wordOf(int index) { return findWord(std::to_string(index))->worldBox().center(); }

    void tapSpeakerOf(int index) { tap(speakerOf(index)); }
    void tapSoundOf(int index) { tap(soundOf(index)); }

    // Drags between two shares of the screen's height. From 0.8 to 0.2 it leads to earlier lines,
    // the other way back to later ones. The count is checked after every stroke, so rows that pile
    // up in between are noticed too.
    void scroll(int strokes, double from, double to) {
        for (; strokes > 0; --strokes) {
            drag(visibleSize().at({0.7, from}), visibleSize().at({0.7, to}));
            ASSERT_LE(list().children().size(), 12U);
        }
    }

    // Throws if there is no audio player, so it also shows that the sound exists.
    static AudioPlayer& track() { return *AudioPlayer::players().at(0); }
};

TEST_F(PhraseListTest, APauseListsTheLatestLineAndTheTenBefore) {
    openFilm();
    // Before the first line, which starts at 2, there is nothing to list and so no list at all.
    pauseAt(1);
    EXPECT_FALSE(find<PhraseList>());

    tapPicture(kPlayIcon);
    pauseAt(3);
    EXPECT_THAT(rowsFromTop(), ElementsAre(0));
    EXPECT_GT(row(0).worldBox().bottom(), visibleSize().height / 2);

    tapPicture(kPlayIcon);
    skipTo(253);
    pauseAt(259);
    EXPECT_THAT(rowsFromTop(), ElementsAre(15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25));
    EXPECT_NEAR(row(25).worldBox().bottom(), toolbar().height() + 0.05 * visibleSize().height, 0.1);
    EXPECT_EQ(russianLine(), "");
}

TEST_F(PhraseListTest, ScrollingReachesTheFirstLineAndComesBackWithFewRowsAlive) {
    openFilm();
    pauseAt(253);
    const Rect newest = row(25).worldBox();

    scroll(15, 0.8, 0.2);
    EXPECT_EQ(rowsFromTop().front(), 0);
    EXPECT_NEAR(row(0).worldBox().top(), list().worldBox().top() - 0.05 * visibleSize().height, 0.1);

    scroll(15, 0.2, 0.8);
    EXPECT_EQ(rowsFromTop().back(), 25);
    EXPECT_THAT(row(25).worldBox().origin, IsNear(newest.origin, 0.1F));
}

TEST_F(PhraseListTest, ARowSlidesAsideAsItLeavesAtTheTop) {
    openFilm();
    pauseAt(253);
    // With its bottom edge 6% of the screen's height below the top of the list, the row has moved
    // aside by 0.8 of a quarter, which is a fifth of the list's width. Scrolled back down, it
    // stands straight again.
    const float halfwayOut = list().worldBox().top() - 0.06F * visibleSize().height;
    list().scrollChildren(0, halfwayOut - row(20).worldBox().bottom());
    EXPECT_NEAR(row(20).x(), 0.8 * 0.25 * list().width(), 0.5);
    list().scrollChildren(0, -100);
    EXPECT_EQ(row(20).x(), 0);
}

TEST_F(PhraseListTest, TheSpeakerPlaysTheVideoFromThatLine) {
    openFilm();
    pauseAt(253);
    tapSoundOf(25);
    tapSpeakerOf(24);
    tick();
    EXPECT_FALSE(find<PhraseList>());
    EXPECT_FALSE(track().isPlaying());
    EXPECT_EQ(russianLine(), "Строка 24");
    EXPECT_THAT(reportedPositions(), ElementsAre(242));
}

TEST_F(PhraseListTest, APhraseSoundsToItsFinishAlsoAfterTheTrackHasOnceEnded) {
    openFilm();
    pauseAt(253);
    EXPECT_FALSE(track().isPlaying());
    for (const int index : {25, 24}) {
        tapSoundOf(index);
        tick();
        EXPECT_TRUE(track().isPlaying());
        EXPECT_EQ(track().getCurrentPlayback(), 10 * index + 2);

        track().seekTo(static_cast<float>(10 * index + 8));
        tick();
        EXPECT_FALSE(track().isPlaying());

        // The host's end event frees the audio player, so the second pass has to create a new one.
        // That makes two calls of createWithURL in all.
        bridge::callNative(host_class::kAudioPlayer, "endPlayEvent",
                           reinterpret_cast<std::int64_t>(&track()));
        tick();
        ASSERT_THAT(AudioPlayer::players(), IsEmpty());
    }
    EXPECT_THAT(host.callsTo("createWithURL"), SizeIs(2));
    EXPECT_FALSE(stream().isPlaying());
}

TEST_F(PhraseListTest, NeitherACardNorTheSliderEndsThePause) {
    openFilm();
    pauseAt(3);
    openCardOf("goes");
    ASSERT_EQ(IBaloon::getActiveInstancesCount(), 1);
    IBaloon::closeLastBaloon();
    advance(1);

    tap(pointOnSlider(*find<Slider>(), 0.04));
    EXPECT_THAT(rowsFromTop(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(stream().isPlaying());
}

TEST_F(PhraseListTest, TheTapThatClosesACardOnlyClosesIt) {
    // Functions and not points, because the rows exist only once the film is open and paused.
    const std::pair<const char*, Vec2 (*)(int)> targets[] = {
        {"speaker", speakerOf}, {"sound", soundOf}, {"word", wordOf}};
    for (const auto& [name, pointOn] : targets) {
        openFilm();
        pauseAt(253);
        const double pausedAt = stream().position();
        openCardOf("24");
        ASSERT_EQ(IBaloon::getActiveInstancesCount(), 1) << name;
        screenshot("player-phrases-card");

        // Aimed at something that would act if the card were not there. The checks below cover
        // each possible effect: a jump, a sound, another card or a vanished list.
        tap(pointOn(25));
        advance(1);
        EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0) << name;
        EXPECT_FALSE(stream().isPlaying()) << name;
        EXPECT_EQ(stream().position(), pausedAt) << name;
        EXPECT_THAT(stream().seeks(), IsEmpty()) << name;
        EXPECT_FALSE(track().isPlaying()) << name;
        // Kept in a variable because rowsFromTop needs a list. Without one the check fails, but
        // the remaining targets are still tried.
        const bool isListed = find<PhraseList>() != nullptr;
        EXPECT_TRUE(isListed) << name;
        if (isListed) {
            EXPECT_THAT(rowsFromTop(), ElementsAre(15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25)) << name;
        }
        pressBack();
    }

    // Once the card has gone, the list answers again.
    openFilm();
    pauseAt(253);
    openCardOf("24");
    // This first tap just closes the card; the second one reaches the speaker.
    tapSpeakerOf(25);
    advance(1);
    tapSpeakerOf(25);
    tick();
    EXPECT_TRUE(stream().isPlaying());
    EXPECT_EQ(russianLine(), "Строка 25");
}

TEST_F(PhraseListTest, ASliderReleaseListsTheLinesBeforeTheNewPosition) {
    const std::pair<double, std::vector<int>> cases[] = {
        {0.03, {0, 1}}, {0.04, {0, 1, 2}}, {0.5, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}}};
    for (const auto& [share, rows] : cases) {
        openFilm();
        pauseAt(253);
        tap(pointOnSlider(*find<Slider>(), share));
        EXPECT_EQ(rowsFromTop(), rows) << share;
        EXPECT_FALSE(stream().isPlaying()) << share;
        if (rows.size() == 2) {
            screenshot("player-phrases-seek");
        }
        pressBack();
    }

    // Before the first line there is nothing to list.
    openFilm();
    pauseAt(253);
    // About 0.6 seconds in, while the first line starts at 2.
    tap(pointOnSlider(*find<Slider>(), 0.001));
    EXPECT_FALSE(find<PhraseList>());
    EXPECT_FALSE(stream().isPlaying());
}

}  // namespace
}  // namespace test
