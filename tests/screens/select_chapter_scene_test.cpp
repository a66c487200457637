/*
 * Checks the episode chooser of a series: the grid of episodes, the season tabs, the cover that
 * stretches, the blurred top panel and the similar titles below. Positions are compared in world
 * coordinates, which grow upwards, and colours are read from single pixels. Panels are found
 * through their episode titles, so the numbers matter: 104 is the fourth episode of season 1 and
 * 201 the first of season 2.
 */
#include "controller/controller.h"
#include "engine/scene/sprite.h"
#include "screens/season_tabs.h"
#include "screens/series_test.h"
#include "ui/base_scene.h"
#include "ui/layout_unit.h"
#include "ui/scroll_view_blur.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;

class EpisodeChooserTest : public SeriesTest {
protected:
    // About 259.4 units: a height of 200 enlarged by the factor that takes a width of 987 to 1280.
    static constexpr float kCoverHeight = 1280.0F / 987 * 200;
    // Comes to 21.6 units.
    static constexpr float kSpacing = 720 * 0.03F;

    void open(const Series& series = {}) { SeriesTest::open(SceneType::SelectChapter, series); }

    static ScrollViewBlur& page() { return *find<ScrollViewBlur>(); }
    static Rect panelOf(const std::string& title) { return findText(title)->parent()->worldBox(); }
    static Rect cover() { return findName("downloaded_sprite")->worldBox(); }
    static Texture* blur() { return dynamic_cast<Sprite&>(*findName("blur_sprite")).texture(); }
    static Color3B topPanelColor() { return pixelAt({260, 690}); }
};

TEST_F(EpisodeChooserTest, EpisodesStandThreeToARowAndOnlySeveralSeasonsGetTabs) {
    open();
    const Rect first = panelOf("Episode 101");
    EXPECT_NEAR(first.top(), find<SeasonTabs>()->worldBox().bottom(), 0.01);
    // The right margin equals the left one, so three panels fill the width. Episode 104 then
    // starts the second row, one spacing lower.
    EXPECT_NEAR(panelOf("Episode 103").right(), 1280 - first.left(), 0.01);
    EXPECT_EQ(panelOf("Episode 104").left(), first.left());
    EXPECT_NEAR(panelOf("Episode 104").top(), first.bottom() - kSpacing, 0.01);
    pressBack();

    open({.seasons = {1}, .hasPictures = false});
    EXPECT_FALSE(find<SeasonTabs>());
    // Without tabs the first row moves up to one spacing below the cover. The panel keeps its size
    // even when the episodes have no pictures.
    EXPECT_NEAR(panelOf("Episode 101").top(), page().height() - kCoverHeight - kSpacing, 0.01);
    EXPECT_THAT(panelOf("Episode 101").size, IsSize(first.size));
}

TEST_F(EpisodeChooserTest, OnlyTheChosenTabIsLit) {
    constexpr Color3B kLit{0, 158, 123};
    open();
    const auto colorOfTab = [](const char* name) {
        // Tabs are named by their index from 0, so "1" is season 2. The point lies near the tab's
        // corner.
        return pixelAt(find<SeasonTabs>()->childByName(name)->toWorld({15, 25}));
    };
    EXPECT_THAT(colorOfTab("0"), IsColor(kLit));
    EXPECT_THAT(colorOfTab("1"), IsColor({48, 61, 72}));

    tapText("Сезон 2");
    advance(0.5);
    EXPECT_THAT(colorOfTab("0"), IsColor({48, 61, 72}));
    EXPECT_THAT(colorOfTab("1"), IsColor(kLit));
}

TEST_F(EpisodeChooserTest, APullStretchesTheCoverAndScrollingPinsTheTabs) {
    // The first season is empty, which leaves the page short for the pull. The second has nine
    // episodes, three rows, to scroll through.
    open({.seasons = {0, 9}});
    touchDown({20, 620});
    for (const float y : {600.0F, 400.0F, 5.0F}) {
        touchMove({20, y});
        advance(2);
    }
    // The finger went down by 615 units, and the cover must have grown beyond twice its height,
    // about 518.7, with its top still at the page's top and the tabs still at its lower edge.
    EXPECT_GT(cover().size.height, 2 * kCoverHeight);
    EXPECT_NEAR(cover().top(), page().height(), 1);
    EXPECT_NEAR(cover().bottom(), find<SeasonTabs>()->worldBox().top(), 1);
    touchUp();
    advance(2);
    EXPECT_NEAR(cover().size.height, kCoverHeight, 1);

    tapText("Сезон 2");
    drag({20, 50}, {20, 600});
    // The tabs start about 259 units below the top, so a drag of 550 would carry them out of sight
    // if they were not pinned.
    EXPECT_NEAR(find<SeasonTabs>()->worldBox().top(), page().height(), 0.01);
}

TEST_F(EpisodeChooserTest, TheTopPanelShowsWhatIsUnderItAlsoAboveSimilarTitles) {
    serveSimilarTitles();
    // The second time every picture is in memory, and arrives while the page is being built.
    for (int visit = 0; visit < 2; ++visit) {
        open();
        ASSERT_TRUE(blur());
        const Color3B atRest = topPanelColor();
        EXPECT_LT(atRest.r, atRest.b);

        page().scrollChildren(0, 170);
        // The panel turns redder when the cover passes under it, and bluer 400 units later over a
        // thumbnail. A change of 30 tells this from small differences in the blur.
        EXPECT_GT(topPanelColor().r, atRest.r + 30) << "the cover";
        page().scrollChildren(0, 400);
        EXPECT_GT(topPanelColor().b, atRest.b + 30) << "a thumbnail";

        // Holding the texture keeps its address from being given to a new one, so the comparison
        // below proves that the same texture is still in use.
        const RefPtr<Texture> firstSeason = blur();
        advance(kFrame);
        tapText("Сезон 2");
        finishRequests();
        EXPECT_EQ(blur(), firstSeason);
        pressBack();
    }
}

TEST_F(EpisodeChooserTest, ASeriesWithoutSeasonsBlursSafely) {
    open({.seasons = {}});
    // Called directly, to make the blur work on a page without episodes. The content must still be
    // as high as the page.
    page().updateBlurTexture();
    EXPECT_TRUE(blur());
    EXPECT_NEAR(page().innerSize().height, page().height(), 0.01);
}

TEST_F(EpisodeChooserTest, ThePageEndsBelowTheSimilarTitlesOrElseWithItsEpisodes) {
    open();
    page().jumpToBottom();
    EXPECT_NEAR(panelOf("Episode 104").bottom(), kSpacing, 0.01);
    pressBack();

    serveSimilarTitles();
    open();
    tapText("Сезон 2");
    page().jumpToBottom();
    const Rect similar = findText("Возможно, вам понравится:")->parent()->worldBox();
    // The similar titles follow one spacing below the last row of the season on show, so they move
    // up when the shorter season is chosen.
    EXPECT_NEAR(similar.top(), panelOf("Episode 201").bottom() - kSpacing, 0.01);
    EXPECT_NEAR(similar.bottom(), units(33.3332), 0.01);
}

TEST_F(EpisodeChooserTest, TheDescriptionTakesThePlaceOfThePage) {
    VelunarController::getInstance()->setReturnFromViewFlag(true);
    open();
    EXPECT_FALSE(VelunarController::getInstance()->getReturnFromViewFlag());

    tapText("О чём сериал");
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutSerial);
    // The chooser was the second scene. Had the description been pushed on top of it, there would
    // be three.
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
}

}  // namespace
}  // namespace test
