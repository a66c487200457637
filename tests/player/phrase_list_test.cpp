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
    void pauseAt(double seconds) {
        skipTo(seconds);
        tapPicture(kPauseIcon);
    }

    static ScrollView& list() { return *find<ScrollView>(); }
    static Node& row(int index) { return *list().childByName(std::to_string(index)); }

    static std::vector<int> rowsFromTop() {
        Node::Children rows = list().children();
        std::ranges::sort(rows, std::greater(), [](const Node* row) { return row->y(); });
        std::vector<int> indices;
        for (const Node* const row : rows) {
            indices.push_back(std::stoi(row->name()));
        }
        return indices;
    }

    void tapSpeakerOf(int index) { tap(row(index).toWorld(row(index).contentSize().at({0.05, 0.5}))); }
    void tapSoundOf(int index) { tap(row(index).toWorld(row(index).contentSize().at({0.9, 0.5}))); }

    void scroll(int strokes, double from, double to) {
        for (; strokes > 0; --strokes) {
            drag(visibleSize().at({0.7, from}), visibleSize().at({0.7, to}));
            ASSERT_LE(list().children().size(), 12U);
        }
    }

    static AudioPlayer& track() { return *AudioPlayer::players().at(0); }
};

TEST_F(PhraseListTest, APauseListsTheLatestLineAndTheTenBefore) {
    openFilm();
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

}  // namespace
}  // namespace test
