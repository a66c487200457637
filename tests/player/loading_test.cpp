/*
 * Follows a player from its first request to its release: replies that fail, come late or arrive
 * in the background, streams that never start, and ways of leaving with a card open. The server's
 * replies and the stream's behaviour are scripted before the player is pushed, and the outcome is
 * read from the opened streams, the host's calls and the reported positions. Where a test needs a
 * player to outlive its screen, it holds a reference to it.
 */
#include "controller/controller.h"
#include "controller/cross_promo_popup.h"
#include "engine/graphics/window.h"
#include "engine/scene/stage.h"
#include "player/audio_player.h"
#include "player/player_test.h"
#include "ui/baloon.h"
#include "ui/loaders.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LoadingTest : public PlayerTest {
protected:
    static bool showsLoader() { return find<ZudedeVuvorodLoader>() != nullptr; }
    static Node* noConnection() { return findName(VelunarBaseScene::kNoConnectionName); }

    // The latest call to the activity decides, so at least one must have been made before this is
    // asked.
    bool maySleep() const {
        const std::vector<std::string> calls = host.callsOn(host_class::kActivity);
        return calls.back() == "enableSleep()";
    }
};

// Both addresses are offered and the HLS one alone is opened. The subtitles come from the reply to
// getEpisodeData, asked for by 201, the ID of season 2, episode 1.
TEST_F(LoadingTest, AnEpisodePlaysItsHlsStreamWithItsOwnLines) {
    server.reply("getUrl",
                 R"({"video_url":"https://films.test/v.mp4","hls_url":"https://films.test/v.m3u8"})");
    openEpisode({.season = 2, .episode = 1});
    skipTo(3);

    EXPECT_THAT(media.locations(), ElementsAre("https://films.test/v.m3u8"));
    EXPECT_THAT(server.requestsTo("postID=201"), SizeIs(1));
    EXPECT_THAT(server.requestsTo("is_series=1&season=2&episode=1"), SizeIs(1));
    EXPECT_TRUE(findText("Storm, Сезон 2, Серия 1"));
    EXPECT_EQ(russianLine(), "Поехали");
    EXPECT_FALSE(showsLoader());
}

TEST_F(LoadingTest, AResizedWindowShowsThePlayingFilmBetweenBlackBars) {
    openFilm();
    skipTo(3);
    Stage::get().draw();  // which leaves the film all over the surface of a phone
    Window& window = *Stage::get().window();
    // Narrower than the visible area's shape, as the surface of the test's window cannot grow.
    const Size screen = visibleSize();
    window.resize({screen.width, screen.height * 5 / 6});
    const Rect shown = window.viewport();
    // Makes sure that there is a bar to look at, and that the column one to the left of the film
    // lies inside the picture.
    ASSERT_GT(shown.left(), 1);

    const Image picture = Stage::get().captureWindow();
    // The outermost and innermost columns of both bars, so a bar that is a pixel too narrow is
    // noticed too.
    for (const float x : {0.0F, shown.left() - 1, shown.right(), window.frameSize().width - 1}) {
        for (const float share : {0.1F, 0.5F, 0.9F}) {
            EXPECT_EQ(picture.at(truncateToInt(x), truncateToInt(picture.height() * share)).rgb(), kBlack)
                << x;
        }
    }
    screenshot("player-resized");
}

TEST_F(LoadingTest, EveryWayOfGettingNoStreamOffersToTryAgain) {
    choose(Episode{});
    server.reply("getEpisodeData", "", 500);
    pushPlayer();
    settle();
    // Puts the good reply to getEpisodeData back, so that from here on it is getUrl that decides.
    // The notice from the first failure is still on screen.
    choose(Episode{});

    for (const char* const reply : {"not json", R"({"audio_url":"https://films.test/a.m4a"})",
                                    R"({"video_url":"https://films.test/v.mp4"})"}) {
        // Looks at the outcome of the reply before this one. The first pass sees the failed
        // episode data, the next two see the bad replies, and the third reply, which has a video,
        // is judged after the loop.
        ASSERT_TRUE(noConnection()) << "before " << reply;
        EXPECT_FALSE(showsLoader());
        server.reply("getUrl", reply);
        tapPicture("ZudedeVuvorodVelunar/reconnect.png");
        settle();
    }
    EXPECT_FALSE(noConnection());
    EXPECT_TRUE(stream().isPlaying());
}

TEST_F(LoadingTest, AnEpisodeWithoutSubtitlesPlaysWithoutLinesOrSwitches) {
    // The server still sends a line from 2 to 8 seconds, so at 3 it is these flags that keep it
    // off the screen.
    openEpisode({.hasEnglish = false, .hasRussian = false});
    skipTo(3);
    EXPECT_TRUE(stream().isPlaying());
    for (const char* const name : {"sub_en", "sub_ru", "en_on", "en_off", "rus_on", "rus_off"}) {
        EXPECT_FALSE(findName(name)) << name;
    }
}

TEST_F(LoadingTest, AStreamThatNeverStartsLeavesTheLoaderAndKeepsTheSavedPosition) {
    // The double tap, the trip to the background and the half minute are all occasions on which a
    // position might be stored. As nothing has played, the 254 seconds saved earlier must survive
    // them.
    media.script.starts = false;
    openFilm({.savedPosition = 254});
    doubleTapAt(0.1);
    SceneManager::appWentToBackground();
    SceneManager::appReturnedToForeground();
    advance(31);
    EXPECT_TRUE(showsLoader());

    pressBack();
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutFilm);
    EXPECT_THAT(reportedPositions(), IsEmpty());
    EXPECT_EQ(catalogue.current_full_info.info.tc, 254);
}

TEST_F(LoadingTest, APlayerThatHasLeftIgnoresItsRepliesAndSparesTheNextOnesSound) {
    server.hold("movie_id=7");
    choose(Film{});
    pushPlayer();
    // Keeps the player alive after it has left, so that the late reply still finds it.
    const RefPtr<VelunarViewScene> former = player();
    pressBack();

    // A different ID, so that the second player's requests are not held back with those of the
    // first.
    catalogue.current_preview.movie_id = 8;
    pushPlayer();
    server.release("movie_id=7");
    settle();
    EXPECT_THAT(media.streams, SizeIs(1));
    EXPECT_THAT(host.callsTo("createWithURL"), SizeIs(1));
}

TEST_F(LoadingTest, APlayerThatIsFreedLateIsSilentAndLeavesTheNextOneAlone) {
    openFilm();
    RefPtr<VelunarViewScene> former = player();
    pressBack();
    EXPECT_FALSE(stream().isPlaying());
    EXPECT_THAT(AudioPlayer::players(), IsEmpty());

    openFilm();
    // The last reference goes while the next player is running. Releasing the old one must neither
    // free the new one's sound nor let the device sleep.
    former = nullptr;
    EXPECT_THAT(AudioPlayer::players(), SizeIs(1));
    EXPECT_FALSE(maySleep());
}

// Covers two moments. First the replies arrive in the background, and no stream may be opened
// until the app returns. Then the stream is opened but becomes ready in the background, where it
// has to stay paused until the next return.
TEST_F(LoadingTest, WhatLoadsInTheBackgroundStartsInTheForeground) {
    choose(Film{});
    pushPlayer();
    SceneManager::appWentToBackground();
    settle();
    EXPECT_THAT(media.streams, IsEmpty());

    media.script.starts = false;
    SceneManager::appReturnedToForeground();
    SceneManager::appWentToBackground();
    stream().start();
    tick();
    EXPECT_FALSE(stream().isPlaying());

    SceneManager::appReturnedToForeground();
    tick();
    EXPECT_TRUE(stream().isPlaying());
    EXPECT_FALSE(showsLoader());
}

TEST_F(LoadingTest, TheBackgroundLeavesTheNoConnectionNoticeAsItIs) {
    server.reply("getUrl", "", 500);
    openFilm();
    SceneManager::appWentToBackground();
    SceneManager::appReturnedToForeground();
    EXPECT_TRUE(noConnection());
}

TEST_F(LoadingTest, BackWaitsForTheCardAndThenLeavesNothingBehind) {
    runFrame();
    // Counted before the player opens, so that after it has closed any node left over shows as a
    // difference.
    const int nodesBefore = Node::liveCount();
    openFilm();
    // Within the fifth line, which runs from 42 to 48, so there is a word to tap. It is also the
    // position reported on leaving.
    skipTo(43);
    openCardOf("goes");
    pressBack();
    ASSERT_TRUE(player());
    EXPECT_FALSE(maySleep());

    IBaloon::closeLastBaloon();
    advance(1);
    pressBack();
    EXPECT_THAT(reportedPositions(), ElementsAre(43));
    EXPECT_TRUE(VelunarController::getInstance()->getReturnFromViewFlag());
    EXPECT_TRUE(maySleep());
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(LoadingTest, ABalloonLeftOnACoveredScreenHoldsUpNeitherCardsNorBack) {
    // This popup counts as an active balloon although the player covers it. A player that went by
    // the count alone would take it for a card of its own.
    SceneManager::getCurrLayer()->addChild(CrossPromoPopup::create());
    openFilm();
    ASSERT_EQ(IBaloon::getActiveInstancesCount(), 1);
    skipTo(3);
    openCardOf("goes");
    EXPECT_FALSE(stream().isPlaying());

    IBaloon::closeLastBaloon();
    advance(1);
    EXPECT_TRUE(stream().isPlaying());
    pressBack();
    EXPECT_FALSE(player());
}

TEST_F(LoadingTest, ASignOutWithACardOpenEndsEverything) {
    openFilm();
    skipTo(3);
    openCardOf("goes");
    const RefPtr<VelunarViewScene> former = player();
    SceneManager::loadScene(SceneType::Login);
    EXPECT_TRUE(maySleep());

    // Taking away the card is what normally sets the video going again, so it is done here to a
    // player that has already left.
    former->removeChildByName("WordInfoBaloon");
    advance(1);
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
    former->enter();  // a video that had been told to play would now be heard
    EXPECT_FALSE(stream().isPlaying());
    former->exit();
}

}  // namespace
}  // namespace test
