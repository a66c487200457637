/*
 * Plays films and episodes on a fake stream and checks which saved position is offered on opening
 * and which positions reach the server. A saved position enters through openFilm or openEpisode,
 * the offer lands in host.alerts, and host.answerAlert settles it. From then on skipTo and advance
 * move the film, and reportedPositions reads back what the server got.
 */
#include "player/player_test.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ProgressTest = PlayerTest;

TEST_F(ProgressTest, OnlyAPositionBeforeTheLastLinesEndIsOffered) {
    media.script.duration = 4100;
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {-5, ""}, {1, "00:01?"}, {3599, "59:59?"}, {3725, "01:02:05?"}, {3998, ""}};
    for (const auto& [saved, time] : cases) {
        host.alerts.clear();
        openFilm({.savedPosition = saved, .lines = numberedLines(400)});
        EXPECT_EQ(stream().isPlaying(), time.empty()) << saved;
        ASSERT_THAT(host.alerts, SizeIs(time.empty() ? 0 : 1)) << saved;
        if (!time.empty()) {
            EXPECT_EQ(host.alerts[0].message, "Продолжить просмотр с " + time);
        }
        pressBack();
    }
}

TEST_F(ProgressTest, NothingIsReportedUntilTheOfferIsAnswered) {
    openFilm({.savedPosition = 254});
    // Longer than the half minute between reports, so a timer that ran behind the offer would
    // show.
    advance(31);
    SceneManager::appWentToBackground();
    SceneManager::appReturnedToForeground();
    EXPECT_THAT(reportedPositions(), IsEmpty());

    host.answerAlert(AlertButton::Positive);
    tick();
    EXPECT_EQ(russianLine(), "Строка 25");
    EXPECT_TRUE(findPicture(kPauseIcon));
    pressBack();
    EXPECT_THAT(reportedPositions(), ElementsAre(254));
}

TEST_F(ProgressTest, AnAnswerAfterThePlayerHasGoneDoesNothing) {
    openFilm({.savedPosition = 254});
    // Keeps the scene alive past pressBack, so the late answer meets a closed player rather than a
    // freed one.
    const RefPtr<VelunarViewScene> former = player();
    pressBack();
    host.answerAlert(AlertButton::Positive);
    EXPECT_THAT(stream().seeks(), IsEmpty());
    EXPECT_THAT(reportedPositions(), IsEmpty());
}

TEST_F(ProgressTest, AnEpisodeStartedOverReportsEveryHalfMinute) {
    openEpisode({.episode = 2, .savedPosition = 5});
    host.answerAlert(AlertButton::Negative);
    skipTo(0.5);
    advance(61);
    EXPECT_THAT(reportedPositions(), ElementsAre(30, 60));
    EXPECT_THAT(server.requestsTo("episode_id=102"), SizeIs(2));
    EXPECT_EQ(catalogue.current_full_info.serial.seasons[0].episodes[1].tc, 60);
}

TEST_F(ProgressTest, PassingTheLastLineMarksItWatchedOnce) {
    openEpisode();
    skipTo(7.9);
    finishRequests();
    EXPECT_THAT(server.requestsTo("toggleWatched"), IsEmpty());

    // Passes the end at 8, goes back before it and passes it again, which must not send a second
    // request.
    for (const double position : {8, 3, 9}) {
        skipTo(position);
    }
    finishRequests();
    EXPECT_THAT(server.requestsTo("toggleWatched"), SizeIs(1));
    EXPECT_THAT(server.requestsTo("post_id=101&watched=1"), SizeIs(1));
}

TEST_F(ProgressTest, TheEndReportsZeroAndTheBigButtonStartsOver) {
    openFilm();
    skipTo(599.5);
    advance(1);
    screenshot("player-ended");
    // The end counts as 0 rather than 600, and a saved 0 brings no offer at the next opening.
    EXPECT_THAT(reportedPositions(), ElementsAre(0));

    SceneManager::appWentToBackground();
    SceneManager::appReturnedToForeground();
    tapPicture("ZudedeVuvorodVelunar/play_big.png");
    advance(3);
    EXPECT_EQ(russianLine(), "Строка 0");
    EXPECT_FALSE(findPicture("ZudedeVuvorodVelunar/play_big.png"));
}

TEST_F(ProgressTest, TheBackgroundPausesReportsAndShowsTheBars) {
    openFilm();
    advance(6);
    skipTo(123.5);
    SceneManager::appWentToBackground();
    EXPECT_THAT(reportedPositions(), ElementsAre(123));
    EXPECT_EQ(toolbar().y(), 0);

    SceneManager::appReturnedToForeground();
    EXPECT_FALSE(stream().isPlaying());
    EXPECT_THAT(stream().seeks(), ElementsAre(testing::DoubleNear(123.5, 0.1)));
}

TEST_F(ProgressTest, AStreamThatBreaksOffGoesOnFromThereAtATapOnPlay) {
    openFilm();
    advance(6);
    skipTo(73);
    stream().breakOff();
    tick();
    tapPicture(kPlayIcon);
    advance(10);
    EXPECT_EQ(russianLine(), "Строка 8");
    // An end would have reported 0. The skip over 30 and 60 reports nothing, and only 16 seconds
    // have really played.
    EXPECT_THAT(reportedPositions(), IsEmpty());
}

}  // namespace
}  // namespace test
