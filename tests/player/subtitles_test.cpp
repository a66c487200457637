/*
 * Checks how subtitle lines are looked up, drawn and switched. The lookup runs on bare lines,
 * while the other tests open a film, move it with skipTo or advance, and read the lines from the
 * scene. Frame counts show that the player draws only on a change, and taps work the switches and
 * the word cards.
 */
#include "core/local_storage.h"
#include "engine/scene/stage.h"
#include "player/lookup.h"
#include "player/player_settings.h"
#include "player/player_test.h"
#include "player/subtitle_panel.h"
#include "ui/baloon.h"
#include "ui/layout_unit.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::SizeIs;

using SubtitlesTest = PlayerTest;

// In turn: out of order, begun before zero, nested in another, empty, ending before its start, and
// running past the ten minutes of the stream.
const std::vector<SubtitleInfo> kUntidyLines = {
    {"Late", "поздняя", 20, 25},       {"Long", "долгая", -3, 12},
    {"Inner", "внутри", 5, 7},         {"", "", 13, 15},
    {"Backwards", "наоборот", 18, 16}, {"Beyond", "за концом", 590, 1e30F}};

TEST(LookupTest, TheLastLineThatCoversAMomentWins) {
    // A start counts as inside and a finish as outside. At 5 both Long and Inner fit and the
    // higher index, 2, wins; at 7 Inner is over and Long, 1, is back. Backwards covers nothing,
    // not even 17.
    const std::pair<float, std::optional<int>> cases[] = {{0, 1},   {5, 2},  {7, 1},   {12, {}},
                                                          {17, {}}, {20, 0}, {25, {}}, {600, 5}};
    for (const auto& [seconds, index] : cases) {
        EXPECT_EQ(findLineAt(kUntidyLines, seconds), index) << seconds;
    }
}

TEST_F(SubtitlesTest, UntidyLinesPlayAndListLikeAnyOthers) {
    openFilm({.lines = kUntidyLines});
    skipTo(14);
    skipTo(595);
    tapPicture(kPauseIcon);
    EXPECT_TRUE(findText("за концом"));
    tapPicture(kPlayIcon);
    skipTo(6);
    EXPECT_EQ(russianLine(), "внутри");
}

TEST_F(SubtitlesTest, ALineAppearsWithinATickAtAnySpeedAndAgainAfterSeekingBack) {
    openFilm();
    for (const double speed : {1.0, 0.33}) {
        find<VideoPlayer>()->setSpeed(speed);
        skipTo(18.5);
        skipTo(11.7);
        while (stream().position() < 12) {
            ASSERT_EQ(russianLine(), "");
            advance(kFrame);
        }
        advance(kFrame);
        EXPECT_EQ(russianLine(), "Строка 1") << speed;
    }
}

TEST_F(SubtitlesTest, NothingIsDrawnOrRebuiltWithoutAChange) {
    openFilm();
    skipTo(3.1);
    const WeakPtr<Node> words = findName(SubtitlePanel::kEnglishName);
    EXPECT_EQ(framesDrawnIn(0.8), 0);  // the fake video has a single picture
    EXPECT_EQ(framesDrawnIn(2), 2);    // the time, once a second
    EXPECT_TRUE(words);

    tapPicture(kPauseIcon);
    EXPECT_EQ(framesDrawnIn(40), 0);
}

TEST_F(SubtitlesTest, WhilePlayingTheLinesTimeAndBarsThatLeaveByThemselvesComeWithTheVideosPictures) {
    constexpr double kRate = 24;
    media.script.framesPerSecond = kRate;
    media.script.duration = 97;  // so that the slider moves between two pictures
    openFilm();
    // A line comes and goes, the time and the slider move every second, and the bars slide away.
    EXPECT_NEAR(framesDrawnIn(4), 4 * kRate, 1);
    EXPECT_EQ(russianLine(), "Строка 0");
    EXPECT_NEAR(framesDrawnIn(4.5), 4.5 * kRate, 1);
    EXPECT_EQ(russianLine(), "");
    EXPECT_LT(toolbar().y(), 0);
}

TEST_F(SubtitlesTest, TheSwitchesStackTheLinesAndAreRemembered) {
    std::string longText;
    while (longText.size() < 300) {
        longText += "Очень длинная строка. ";
    }
    openFilm({.lines = {{"Here it goes", longText, 0, 60}}});
    const Node* const english = findName(SubtitlePanel::kEnglishName);
    const Rect russian = findName(SubtitlePanel::kRussianName)->worldBox();
    EXPECT_NEAR(russian.size.width, 0.95 * visibleSize().width, 1);
    // Russian stands 25 units above the toolbar with English right on top of it; alone, English
    // sinks to the toolbar itself.
    EXPECT_NEAR(russian.bottom(), toolbar().height() + units(25), 0.1);
    EXPECT_NEAR(english->worldBox().bottom(), russian.top(), 0.1);

    // The name tells the present state, so a tap on rus_on turns Russian off.
    tap(findName("rus_on"));
    EXPECT_EQ(russianLine(), "");
    EXPECT_NEAR(english->worldBox().bottom(), toolbar().height(), 0.1);
    tap(findName("en_on"));
    EXPECT_FALSE(find<SubtitlePanel>());

    tap(findName("rus_off"));
    pressBack();
    openFilm();
    skipTo(3);
    EXPECT_EQ(russianLine(), "Строка 0");
    EXPECT_FALSE(findName(SubtitlePanel::kEnglishName));
}

TEST_F(SubtitlesTest, AMissingLanguageIsOffForThisFilmOnly) {
    openFilm({.hasRussian = false});
    skipTo(3);
    EXPECT_EQ(russianLine(), "");
    EXPECT_FALSE(findName("rus_on") || findName("rus_off"));
    EXPECT_TRUE(findWord("goes"));
    EXPECT_TRUE(PlayerSettingsHelper::isRuSubsEnabled());
}

TEST_F(SubtitlesTest, ACardHoldsTheVideoAndTheTapThatClosesItDoesNothingElse) {
    openFilm();
    advance(6);
    skipTo(33);
    openCardOf("goes");
    EXPECT_FALSE(stream().isPlaying());
    const ReceivedRequest lookup = server.requestsTo("wordinfo.php").at(0);
    EXPECT_EQ(lookup.parameter("post_id"), "7");
    EXPECT_EQ(lookup.parameter("piece_index"), "3");

    tapText("В словарь");
    EXPECT_THAT(LocalStorage::getWords(), SizeIs(1));

    // Outside the card. With no card open such a tap would bring back the bars, and two seconds
    // leave time for that.
    tap(visibleSize().at({0.02, 0.95}));
    advance(2);
    EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
    EXPECT_TRUE(stream().isPlaying());
    EXPECT_LT(toolbar().y(), 0);

    doubleTapAt(0.5);
    EXPECT_FALSE(stream().isPlaying());
}

}  // namespace
}  // namespace test
