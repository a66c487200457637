/*
 * Checks the card that counts down to the next episode: when it appears, where it leads, and what
 * happens to the player left behind. The fixture switches autonext on before any player opens, and
 * the tests then move the scripted stream to a position and let the test's clock run. Episode IDs
 * are made from season and number, so 102 is the second episode of the first season and 201 the
 * first of the second.
 */
#include "engine/scene/stage.h"
#include "player/autonext_card.h"
#include "player/player_settings.h"
#include "player/player_test.h"
#include "player/settings_popup.h"
#include "ui/baloon.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::IsEmpty;

class AutonextTest : public PlayerTest {
protected:
    AutonextTest() { PlayerSettingsHelper::setAutonextEnabled(true); }

    static bool countsDownFrom(int seconds) {
        return findText("Автоматический переход\nк следующей серии через " + std::to_string(seconds)) !=
               nullptr;
    }
};

TEST_F(AutonextTest, TheCountdownOpensTheNextEpisodeInAPlayerOfItsOwn) {
    openEpisode();
    // The episode's one line finishes at 8, so at 9 the card is up with its full 30 seconds.
    skipTo(9);
    EXPECT_TRUE(countsDownFrom(30));
    advance(1.1);
    EXPECT_TRUE(countsDownFrom(29));
    EXPECT_NEAR(find<AutonextCard>()->worldBox().right(), visibleSize().width, 0.1);
    screenshot("player-countdown");

    openSettings();
    // The countdown runs on behind the settings. With 1.1 seconds before and 0.6 for opening the
    // popup, about 29.7 of 30 have passed, and the rest is rounded up to 1.
    advance(28);
    EXPECT_TRUE(countsDownFrom(1));
    advance(0.5);
    settle();
    advance(0.5);
    EXPECT_TRUE(findText("Storm, Сезон 1, Серия 2"));
    // The new player takes the place of the old one instead of lying on top of it.
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
    EXPECT_FALSE(find<PlayerSettingsPopup>());
    EXPECT_FALSE(media.streams.at(0)->isOpen());
    EXPECT_TRUE(media.streams.at(1)->isPlaying());
}

TEST_F(AutonextTest, AWordCardGoesWithItsPlayerAndDoesNotStartItAgain) {
    openEpisode();
    skipTo(9);
    // Back within the line, so that there is a word to tap. The countdown that has begun goes on
    // all the same.
    skipTo(3);
    openCardOf("goes");
    advance(30);
    settle();
    EXPECT_EQ(catalogue.current_episode.ID, 102);
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
    EXPECT_FALSE(media.streams.front()->isOpen());
    EXPECT_TRUE(stream().isPlaying());
}

TEST_F(AutonextTest, ASeasonsLastEpisodeLeadsToTheNextSeason) {
    openEpisode({.season = 1, .episode = 2});
    // So near the end the countdown starts from what the video has left, here 12 whole seconds,
    // and not from 30.
    skipTo(587.5);
    EXPECT_TRUE(countsDownFrom(12));
    EXPECT_TRUE(findText("Сезон 2, Серия 1"));
    advance(0.6);
    tapText("Перейти");
    EXPECT_EQ(catalogue.current_episode.ID, 201);
    EXPECT_TRUE(findText("Storm, Сезон 2, Серия 1"));
}

TEST_F(AutonextTest, ACancelledCountdownNeverComesBack) {
    openEpisode();
    skipTo(9);
    advance(0.6);
    tapText("Отменить");
    skipTo(3);
    // Longer than a full countdown, so one that ran on unseen would have changed the episode by
    // now.
    advance(40);
    EXPECT_FALSE(find<AutonextCard>());
    EXPECT_EQ(catalogue.current_episode.ID, 101);
}

// Each case opens a player of its own and leaves it, so a card found could not stem from the case
// before. In the last one the moment for the card passes while the setting is off, and switching
// it on afterwards does not bring the card back.
TEST_F(AutonextTest, NoCardForAFilmForTheVeryLastEpisodeOrWhenItWasOffInTime) {
    openFilm();
    skipTo(550);
    EXPECT_FALSE(find<AutonextCard>());
    pressBack();

    openEpisode({.season = 2, .episode = 2});
    skipTo(9);
    EXPECT_FALSE(find<AutonextCard>());
    pressBack();

    PlayerSettingsHelper::setAutonextEnabled(false);
    openEpisode();
    skipTo(9);
    PlayerSettingsHelper::setAutonextEnabled(true);
    tick();
    EXPECT_FALSE(find<AutonextCard>());
}

/// Whether the player goes on by «Перейти» or by the end of its countdown.
class FinishedEpisodeTest : public AutonextTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr bool kByButton = true;

    void goOn() {
        advance(0.6);
        if (GetParam() == kByButton) {
            tapText("Перейти");
        } else {
            advance(30);
        }
        settle();
        ASSERT_EQ(catalogue.current_episode.ID, 102);
    }

    /// As the episode chooser does, from the record that the players have kept up to date.
    void openTheFirstEpisodeAgain() {
        // Calling choose here would build the records anew and so lose the position that the
        // players have stored, which is what the test is about.
        pressBack();
        catalogue.current_episode = catalogue.current_full_info.serial.seasons.at(0).episodes.at(0);
        pushPlayer();
        settle();
    }

    // Reports on their way are let in first. The filter is needed because the next episode's
    // player may report as well.
    std::vector<int> reportedPositionsOf(int episodeId) {
        finishRequests();
        std::vector<int> positions;
        for (const ReceivedRequest& request : server.requestsTo("updateProgress")) {
            if (request.parameter("episode_id") == std::to_string(episodeId)) {
                positions.push_back(std::stoi(request.parameter("tc")));
            }
        }
        return positions;
    }
};

TEST_P(FinishedEpisodeTest, StartsOverWhenItIsOpenedAgain) {
    // Short enough that no half-minute report falls within the countdown.
    media.script.duration = 29;
    openEpisode();
    // A fifth of 29 seconds is 5.8, reported as 5. Going on to the next episode then reports 0,
    // which is why the first one later starts over without asking whether to resume.
    tap(pointOnSlider(*find<Slider>(), 0.2));
    skipTo(9);
    goOn();
    EXPECT_THAT(reportedPositionsOf(101), ElementsAre(5, 0));

    openTheFirstEpisodeAgain();
    EXPECT_THAT(host.alerts, IsEmpty());
    EXPECT_TRUE(stream().isPlaying());
    EXPECT_LT(stream().position(), 1);
    EXPECT_TRUE(findText("Storm, Сезон 1, Серия 1"));
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrCountdown, FinishedEpisodeTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ByButton" : "ByCountdown";
                         });

}  // namespace
}  // namespace test
