/*
 * Drives the app through two viewer journeys against the sample server, tapping what is on screen
 * and reading back shown texts, server requests and video state. The waiting helpers rest on
 * playUntil, which moves the test's clock a little before each look at a condition, since the
 * speed of decoding is not in the test's hands. Expected positions are therefore read from the
 * running video or from the server's requests instead of being fixed in advance. Each journey is
 * one chain of steps, and every step relies on the screen that the one before it left open.
 */
#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "engine/media/video_player.h"
#include "engine/scene/stage.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/slider.h"
#include "journeys/journey_test.h"
#include "player/autonext_card.h"
#include "player/phrase_list.h"
#include "player/subtitle_panel.h"
#include "screens/serial_preview.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

/// The videos are really decoded, so they keep real time whatever the test's clock says.
class WatchingJourney : public JourneyTest {
protected:
    // Null while no player is on screen. playUntilLine allows for that, the other helpers need a
    // player to be open.
    static VideoPlayer* video() { return find<VideoPlayer>(); }

    /// The player gets a tick for whatever the decoder reports.
    bool playUntil(const std::function<bool()>& condition) {
        // The clock moves before the condition is looked at, so even a condition that already
        // holds costs two frames.
        return runUntil([&] {
            advance(2 * kFrame);
            return condition();
        });
    }

    // Matches the beginning of a text, so a caller can leave out an ending it cannot know, such as
    // the time at which watching is to be resumed.
    bool playUntilText(const std::string& start) {
        return playUntil([&] { return Matches(Contains(StartsWith(start)))(shownTexts()); });
    }

    /// A line that a busy machine has slept through is played again.
    bool playUntilLine(const SubtitleInfo& line) {
        // Looks for the text first and for the clock second. A line from 12 to 15 seconds that is
        // still unseen at 15.2 is sought back to 12, and the next round looks for it again.
        return playUntil([&] {
            if (findText(line.ru)) {
                return true;
            }
            if (video() && video()->currentTime() >= line.finish) {
                video()->seekTo(line.start);
            }
            return false;
        });
    }

    /// Gives the Russian text of the next line that is shown.
    std::string playUntilAnyLine() {
        // A function and not a pointer, because the label comes and goes with the lines and has to
        // be looked up afresh after the wait. An empty result means that no line came in time.
        const auto line = [] { return dynamic_cast<Label*>(findName(SubtitlePanel::kRussianName)); };
        return playUntil([&] { return line() != nullptr; }) ? line()->text() : "";
    }

    /// The countdown starts in the video's last seconds, which are played again if they were slept through.
    bool playUntilCountdown() {
        // Where the video stood at the call. A replay starts from here and not from the beginning,
        // which would take far longer to reach the countdown again.
        const float start = video()->currentTime();
        return playUntil([&] {
            // The big play icon without a card means that the video has ended and the countdown
            // was missed. The seek comes before the tap, so that playing goes on from the
            // remembered place.
            if (const Node* const playAgain = findIcon("play_big.png"); playAgain && !find<AutonextCard>()) {
                video()->seekTo(start);
                tap(playAgain);
            }
            return find<AutonextCard>() != nullptr;
        });
    }

    /// Returns as soon as the tap is over, so that little of the video is missed.
    void startWatching(Node* node) { tap(scrolledTo(node)); }

    // A point at the left edge, 2% of the width in, which closes an open card or popup without
    // pressing anything in it.
    void tapBesidePopup() { tap(visibleSize().at({0.02, 0.5})); }

    void pauseByDoubleTap() {
        // Both taps fall on the same point with no time passing between them, so they count as one
        // double tap. The point is kept clear of the subtitle words, where a tap would open a
        // card.
        const Vec2 aboveTheLines = visibleSize().at({0.5, 0.7});
        tap(aboveTheLines);
        tap(aboveTheLines);
        settle();
    }

    /// From a paused player.
    void playFrom(double share) {
        // The tap on the timeline moves the paused video and the play icon then starts it. The
        // check allows two seconds either way: with 0.4 of a 50-second video, anything from 18 to
        // 22 passes.
        const Slider* const timeline = find<Slider>();
        ASSERT_NE(timeline, nullptr);
        tap(timeline->toWorld(timeline->contentSize().at({share, 0.5})));
        EXPECT_NEAR(video()->currentTime(), share * video()->duration(), 2);
        tap(findIcon("Play.png"));
    }

    /// From a paused player, and back to it.
    void switchOnAutonext() {
        choose(findIcon("player_settings_icon.png"));
        choose(find<CheckBox>());
        screenshot("journey-settings");
        tapBesidePopup();
        settle();
    }

    // Needs at least one report to have been sent, so call it after the player has been left.
    int lastReportedPosition() { return site.requestsTo("updateProgress").back().number("tc"); }
};

TEST_F(WatchingJourney, ANewcomerFindsAFilmAndLearnsAWordFromIt) {
    launch();
    screenshot("journey-slides");
    EXPECT_TRUE(findText("Включайте английские и русские субтитры"));
    passSlides();
    screenshot("journey-login");
    signIn();
    screenshot("journey-catalogue");
    EXPECT_TRUE(findText("The Last Lighthouse"));

    choose(findIcon("filtersIcon.png"));
    choose("Британский");
    choose("СЛОЖНОСТЬ");
    choose("Средняя сложность");
    screenshot("journey-filters");
    choose("ПРИМЕНИТЬ");
    screenshot("journey-filtered");
    EXPECT_FALSE(findText("The Last Lighthouse")) << "is for beginners";
    EXPECT_FALSE(findText("The Fox and the Moon")) << "is American";

    choose(scrolledTo(findText("Night Train North")));
    screenshot("journey-film");
    // Taken from the catalogue's record before the player opens, because playUntilLine needs the
    // line's times as well as its text.
    const SubtitleInfo line = VelunarApiManager::getInstance()->current_full_info.subtitles.at(0);
    startWatching(findIcon("play_movie.png"));
    ASSERT_TRUE(playUntilLine(line));
    EXPECT_TRUE(video()->isPlaying());
    screenshot("journey-playing");

    // The space belongs to the label: each word of a line is a label of its own, and the words
    // before the last carry a space.
    choose("night ");
    screenshot("journey-card");
    EXPECT_FALSE(video()->isPlaying());
    EXPECT_THAT(shownTexts(), Contains(EndsWith("night - ночь")));
    choose("В словарь");
    EXPECT_TRUE(findText("Добавлено в словарь"));

    tapBesidePopup();
    // Closing the card sets the video going again without a tap on the play icon.
    ASSERT_TRUE(playUntil([] { return video()->isPlaying(); }));
    settle();
    goBack();
    goBack();
    openProfile();
    choose("Мой словарь");
    screenshot("journey-dictionary");
    // The word and its translation are separate texts, so each matcher may be met by a different
    // one.
    EXPECT_THAT(shownTexts(), AllOf(Contains(EndsWith("night")), Contains(" — ночь")));
}

TEST_F(WatchingJourney, ASeriesIsResumedRunsOnToItsNextEpisodeAndIsContinuedFromTheCatalogue) {
    launch();
    passSlides();
    signIn();
    choose(scrolledTo(findText("The Last Lighthouse")));
    screenshot("journey-episodes");

    // Leave the first episode in its middle.
    startWatching(findText("The New Keeper"));
    ASSERT_NE(playUntilAnyLine(), "");
    pauseByDoubleTap();
    playFrom(0.4);
    // Read back from the video, as the tap on the timeline lands only near the share asked for.
    const float skippedTo = video()->currentTime();
    // More than a second is played so that a report in whole seconds cannot fall below the start.
    // From 20.7 the video passes 21.7, and even when cut to 21 the report is above 20.7. After a
    // shorter stretch, 20.9 would give 20.
    ASSERT_TRUE(playUntil([&] { return video()->currentTime() > skippedTo + 1; }));
    goBack();
    const int leftAt = lastReportedPosition();
    EXPECT_GE(leftAt, skippedTo);

    // Resume it, and go over its phrases.
    startWatching(findText("The New Keeper"));
    // The minutes are written as 00, so the episode must have been left within its first minute.
    ASSERT_TRUE(playUntilText("Продолжить просмотр с 00:" + std::to_string(leftAt)));
    screenshot("journey-resume");
    tapText("Продолжить");
    EXPECT_GE(video()->currentTime(), leftAt);
    // Remembered before the pause, so that the list of phrases can be checked for the line that
    // was seen last.
    const std::string latestLine = playUntilAnyLine();
    pauseByDoubleTap();
    screenshot("journey-phrases");
    ASSERT_TRUE(find<PhraseList>());
    EXPECT_TRUE(findText(latestLine));
    EXPECT_FALSE(video()->isPlaying());

    // Let it run on to the second.
    switchOnAutonext();
    playFrom(0.9);
    ASSERT_TRUE(playUntilCountdown());
    advance(0.6);
    screenshot("journey-countdown");
    // The countdown runs on the test's clock, so it is moved on in quarter seconds instead of the
    // two frames of playUntil.
    ASSERT_TRUE(pollUntil([&] {
        advance(0.25);
        return findText("The Last Lighthouse, Сезон 1, Серия 2") != nullptr;
    }));
    ASSERT_NE(playUntilAnyLine(), "");
    ASSERT_TRUE(playUntil([] { return video()->currentTime() > 1; }));
    goBack();
    // One episode has run to its end and the second was left early, so a single mark is expected.
    EXPECT_THAT(site.requestsTo("toggleWatched"), SizeIs(1));
    screenshot("journey-episodes-watched");

    // The catalogue remembers the second.
    goBack();
    openCategory("Все", "Продолжить просмотр");
    screenshot("journey-continue");
    ASSERT_THAT(findAll<SerialPreview>(), SizeIs(1));
    startWatching(find<SerialPreview>());
    ASSERT_TRUE(playUntilText("Продолжить просмотр с "));
    EXPECT_TRUE(findText("The Last Lighthouse, Сезон 1, Серия 2"));
    // The player and one screen beneath it: opening from the catalogue must not pile up further
    // screens.
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
}

}  // namespace
}  // namespace test
