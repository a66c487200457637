/*
 * Checks the page of a light series: its layout for long, short and missing seasons, its
 * scrolling, its watched marks and its poster. Each test opens the page through open(), which
 * passes a description of the series on to SeriesTest, and then reads positions, texts and colours
 * from the nodes on screen. Episode numbers join season and place, so 112 is the twelfth episode
 * of season 1 and 201 the first of season 2.
 */
#include "catalogue/title_strings.h"
#include "core/image_cache.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"
#include "engine/widgets/scroll_view.h"
#include "screens/episode_row.h"
#include "screens/poster.h"
#include "screens/series_test.h"
#include "ui/color_button.h"
#include "ui/layout_unit.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::SizeIs;

class LightSeriesTest : public SeriesTest {
protected:
    void open(const Series& series = {}) { SeriesTest::open(SceneType::LightSerial, series); }

    // The page is the first scroll view found. There can be more than one, because a long
    // description scrolls by itself.
    static ScrollView& page() { return *findAll<ScrollView>().front(); }
};

TEST(SubtitleDescriptionTest, NamesTheLanguages) {
    EXPECT_EQ(getSubtitleDescription(true, true), "Субтитры: ENG, RUS");
    EXPECT_EQ(getSubtitleDescription(true, false), "Субтитры: ENG");
    EXPECT_EQ(getSubtitleDescription(false, true), "Субтитры: RUS");
    EXPECT_EQ(getSubtitleDescription(false, false), "Субтитров НЕТ");
}

TEST_F(LightSeriesTest, ASeriesWithoutSeasonsStillHasItsHeaderAndSimilarTitles) {
    serveSimilarTitles();
    open({.seasons = {}});
    EXPECT_THAT(shownTexts(),
                testing::IsSupersetOf({"21 сезон, 12 серий", "О гавани.", "Сезоны:", "Similar"}));
    EXPECT_FALSE(find<EpisodeRow>());
}

TEST_F(LightSeriesTest, TheContentFollowsTheLengthOfTheSeasonAndStaysAtTheTop) {
    const float margin = units(33.3332);
    open({.seasons = {12, 1}});
    const float posterTop = find<Poster>()->worldBox().top();
    // World coordinates grow upwards, so the poster hangs one margin below the top of the page.
    EXPECT_NEAR(posterTop, page().height() - margin, 0.01);

    tapText("2");
    EXPECT_NEAR(find<Poster>()->worldBox().top(), posterTop, 0.01);
    // One episode is too little to fill the page, and the content is then exactly as high as the
    // page, not lower. That keeps the poster where it was with twelve episodes.
    EXPECT_EQ(page().innerSize().height, page().height());

    tapText("1");
    page().jumpToBottom();
    EXPECT_NEAR(findText("Episode 112")->parent()->worldBox().bottom(), 2 * margin, 0.01);
    tap(find<ColorButton>());
    EXPECT_EQ(catalogue.current_episode.ID, 112);
}

TEST_F(LightSeriesTest, ATitleKeepsToOneLineAndEndsBeforeTheNumber) {
    // The suffix is a backslash followed by the letter n, and nothing of it may be left in the
    // label.
    open({.titleSuffix = "\\n"});
    EXPECT_TRUE(findText("Episode 101"));
    pressBack();

    open({.seasons = {1}, .titleSuffix = ", in which a great many things happen to nearly everybody"});
    const Label* title = nullptr;
    // The shortened title can't be looked up by its full text, so the labels are searched by their
    // beginning. The last match wins, which is enough with a single episode.
    for (Label* label : findAll<Label>()) {
        title = label->text().starts_with("Episode") ? label : title;
    }
    ASSERT_TRUE(title);
    EXPECT_THAT(title->text(), testing::EndsWith("..."));
    EXPECT_LT(title->worldBox().right(), findText("Серия 1")->worldBox().left());
}

TEST_F(LightSeriesTest, ALongDescriptionScrollsWithoutThePage) {
    std::string description;
    for (int sentence = 0; sentence < 100; ++sentence) {
        description += "Очень длинный рассказ. ";
    }
    open({.seasons = {12}, .description = description});
    const Rect poster = find<Poster>()->worldBox();
    const float textTop = findText(description)->worldBox().top();

    // The drag starts 10 units above the poster's lower edge and goes up by 140. The text has to
    // follow for more than 100 of them while the poster, and so the page, stays put.
    drag({700, poster.bottom() + 10}, {700, poster.bottom() + 150});
    EXPECT_GT(findText(description)->worldBox().top(), textTop + 100);
    EXPECT_EQ(find<Poster>()->worldBox().top(), poster.top());
}

TEST_F(LightSeriesTest, ComingBackFromThePlayerShowsWhatWasWatchedThere) {
    open();
    tapText("Episode 101");
    // Writes to the cache directly, in place of the player. Episode 201 belongs to the season that
    // is not on show, so its mark is checked only after the switch to season 2.
    catalogue.setWatchedInCache("harbour", 7, false, 101, true);
    catalogue.setWatchedInCache("harbour", 7, false, 201, true);
    pressBack();
    EXPECT_EQ(markOf(101)->color(), kWatched);
    EXPECT_EQ(markOf(102)->color(), kUnwatched);

    tap(markOf(101));
    EXPECT_EQ(markOf(101)->color(), kUnwatched);
    tapText("2");
    EXPECT_EQ(markOf(201)->color(), kWatched);
}

TEST_F(LightSeriesTest, ThePosterIsDownloadedAgainOnlyIfItsFileIsDamaged) {
    constexpr Color3B kYellow{255, 255, 0};
    server.reply("poster_orig", solidPicture(30, 45, kYellow));
    choose({});
    // The address is made from current_preview, so choose() has to come first.
    const std::string url = VelunarStringUtils::getPosterUrl(catalogue.current_preview);
    const auto visit = [&] {
        open();
        EXPECT_THAT(pixelAt(find<Poster>()->worldBox().center()), IsColor(kYellow));
        pressBack();
        // As in a new run, only the file is left.
        TextureCache::get().remove(url);
        // A downloaded poster is cached under its address and one read from disk under its path.
        // Both entries must go, or the next visit would not touch the file.
        TextureCache::get().remove(ImageCache::getImagePath(url));
    };
    visit();
    visit();
    EXPECT_THAT(server.requestsTo("poster_orig"), SizeIs(1));

    // A single character can't be decoded as a picture, so the third visit has to make the second
    // request.
    files::write(ImageCache::getImagePath(url), "?");
    visit();
    EXPECT_THAT(server.requestsTo("poster_orig"), SizeIs(2));
}

}  // namespace
}  // namespace test
