#include "screens/series_test.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::SizeIs;

/// What the episode chooser and the page of a light series have in common.
class SeriesPageTest : public SeriesTest, public testing::WithParamInterface<SceneType> {
protected:
    static Node* seasonButton(int number) {
        const bool hasTabs = GetParam() == SceneType::SelectChapter;
        return findText((hasTabs ? "Сезон " : "") + std::to_string(number));
    }
};

INSTANTIATE_TEST_SUITE_P(BothPages, SeriesPageTest,
                         testing::Values(SceneType::SelectChapter, SceneType::LightSerial),
                         [](const auto& page) { return page.index == 0 ? "Chooser" : "Light"; });

TEST_P(SeriesPageTest, ATapPlaysAnEpisodeOfTheChosenSeason) {
    open(GetParam());
    tap(seasonButton(2));
    EXPECT_FALSE(findText("Episode 101"));

    tapText("Серия 2");
    EXPECT_EQ(shownBlankScreen(), SceneType::Player);
    EXPECT_EQ(catalogue.current_episode.ID, 202);
    EXPECT_EQ(catalogue.current_full_info.info.slug, "harbour");
}

TEST_P(SeriesPageTest, AToggledMarkReachesTheServerAndSurvivesSwitchingSeasons) {
    open(GetParam());
    tap(markOf(102));
    EXPECT_EQ(markOf(102)->color(), kWatched);

    tap(seasonButton(2));
    EXPECT_EQ(markOf(202)->color(), kUnwatched);
    tap(seasonButton(1));
    EXPECT_EQ(markOf(101)->color(), kUnwatched);
    EXPECT_EQ(markOf(102)->color(), kWatched);

    tap(markOf(102));
    EXPECT_EQ(markOf(102)->color(), kUnwatched);
    finishRequests();
    const auto toggles = server.requestsTo("toggleWatched");
    ASSERT_THAT(toggles, SizeIs(2));
    EXPECT_THAT(toggles[0].target, testing::HasSubstr("movie_id=7&post_id=102&watched=1"));
    EXPECT_EQ(toggles[1].parameter("watched"), "0");
}

TEST_P(SeriesPageTest, TheLastOfThirtySeasonsCanBeReached) {
    open(GetParam(), {.seasons = std::vector(30, 1)});
    const float barY = seasonButton(1)->worldBox().center().y;
    for (int swipe = 0; swipe < 9; ++swipe) {
        drag({1200, barY}, {250, barY});
    }
    tap(seasonButton(30));
    EXPECT_TRUE(findText("Episode 3001"));
}

TEST_P(SeriesPageTest, AFailedLoadCanBeRetried) {
    choose({});
    server.reply("getInfo", "", 500);
    SceneManager::pushScene(GetParam());
    finishRequests();
    ASSERT_TRUE(findName("disconnect_layout"));

    choose({});
    tap(findPicture("ZudedeVuvorodVelunar/reconnect.png"));
    finishRequests();
    EXPECT_FALSE(findName("disconnect_layout"));
    EXPECT_TRUE(findText("Episode 101"));
}

TEST_P(SeriesPageTest, APageThatWasLeftIgnoresItsRecord) {
    choose({});
    SceneManager::pushScene(GetParam());
    pressBack();
    finishRequests();
    EXPECT_FALSE(catalogue.current_full_info.isValid());
}

TEST_P(SeriesPageTest, ThePageIsFreedWhetherItsPicturesFailOrComeLate) {
    server.reply("cover", "not a picture");
    server.hold("thumbnail");
    choose({});
    SceneManager::pushScene(GetParam());
    const WeakPtr<Screen> page = SceneManager::getCurrLayer();
    ASSERT_TRUE(runUntil([] { return findText("Episode 101") != nullptr; }));

    pressBack();
    EXPECT_FALSE(page.get());
    server.release("thumbnail");
    finishRequests();
}

TEST_P(SeriesPageTest, OddSeriesAreShown) {
    const std::string enormous(20'000, 'W');
    for (const Series& series : {
             Series{.seasons = {}, .name = ""},
             Series{.seasons = {0, 0}},
             Series{.hasPictures = false},
             Series{.name = enormous, .description = enormous, .titleSuffix = enormous},
             Series{.slug = "../../escaped"},
         }) {
        open(GetParam(), series);
        EXPECT_FALSE(findName("disconnect_layout"));
        drag({20, 100}, {20, 500});
        EXPECT_THAT(pixelAt({3, 3}), IsColor({48, 61, 72}));
        pressBack();
        EXPECT_EQ(shownBlankScreen(), SceneType::Main);
    }
}

}  // namespace
}  // namespace test
