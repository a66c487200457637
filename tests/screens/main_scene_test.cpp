/*
 * Runs the real catalogue screen against a fake server and checks loading, choice of category,
 * failures, return from other screens and scrolling. Results arrive late, from the server or from
 * workers that filter the titles, so tests call finishWork() before they look at the tiles and
 * leave it out where they want to act in between. Most tests tell the outcome by two titles, a
 * film and a cartoon, of which a category lets one or both through.
 */
#include "screens/main_scene.h"

#include <algorithm>

#include "controller/controller.h"
#include "controller/cross_promo_popup.h"
#include "controller/model.h"
#include "engine/base/workers.h"
#include "screens/grid_test.h"
#include "screens/title_grid.h"
#include "ui/loaders.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kRetryPicture[] = "ZudedeVuvorodVelunar/reconnect.png";

class MainSceneTest : public GridTest {
protected:
    // The two titles are declared further down but are initialised before this body runs, so they
    // can be served here.
    MainSceneTest() { serveCatalogue({film, cartoon}); }

    static VelunarMainScene& screen() { return *find<VelunarMainScene>(); }
    // Counts the notices, because a second one on top of the first would go unnoticed in a plain
    // search.
    static auto noConnectionNotices() { return std::ranges::count(shownTexts(), "Нет сети"); }

    const PreviewInfo film = titleNamed(1, "Train");
    const PreviewInfo cartoon = titleNamed(2, "Fox", "", MediaType::Cartoon);
};

TEST_F(MainSceneTest, ShowsALoaderAndThenTheTitlesOfTheChosenCategory) {
    SceneManager::loadScene(SceneType::Main);
    // The reply is not handled before finishWork(), so the loader has to be there now and gone
    // afterwards.
    EXPECT_TRUE(find<ZudedeVuvorodLoader>());
    finishWork();
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());
    EXPECT_THAT(shownTitles(), ElementsAre("Train", "Fox"));

    chooseCategory("Мультфильмы");
    finishWork();
    EXPECT_THAT(shownTitles(), ElementsAre("Fox"));
    // Still one request: the change of category filtered the titles that were already in memory.
    EXPECT_THAT(server.requestsTo("getList"), SizeIs(1));

    tap(find<SerialPreview>());
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutFilm);
}

TEST_F(MainSceneTest, TheListOffersTheOtherCategoriesAndATapBesideItOnlyClosesIt) {
    openCatalogue();
    tapText("Все");
    advance(0.6);
    // The chosen category stands on the button and is not repeated among the rows, which makes one
    // "Все" and not two.
    EXPECT_EQ(std::ranges::count(shownTexts(), "Все"), 1);
    EXPECT_GT(findText("Сериалы Premium")->worldBox().bottom(),
              findText("Продолжить просмотр")->worldBox().top());

    const Vec2 onATileBelowTheList{find<SerialPreview>()->worldBox().center().x, 135};
    tap(onATileBelowTheList);
    // A tenth of a second is less than the list takes to close, so the next tap meets it halfway.
    // One "Фильмы" afterwards shows that the rows were not added a second time.
    advance(0.1);
    tapText("Все");
    advance(0.6);
    EXPECT_EQ(std::ranges::count(shownTexts(), "Фильмы"), 1) << "reopened with the rows that it had";

    tap(onATileBelowTheList);
    advance(0.6);
    EXPECT_FALSE(findText("Фильмы"));
    // A second scene on the stack would mean that the tap had gone through to the tile under it.
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
}

TEST_F(MainSceneTest, InputWaitsUntilTheListHasClosedOverAChoice) {
    openCatalogue();
    tapText("Все");
    advance(0.6);
    tapText("Фильмы");
    const Node* about = findPicture("ZudedeVuvorodVelunar/info_icon.png");
    // The list is still closing here, so the tap must have no effect. The same tap works once 0.6
    // seconds have passed.
    tap(about);
    EXPECT_FALSE(findText("О приложении"));

    advance(0.6);
    tap(about);
    EXPECT_TRUE(findText("О приложении"));
}

TEST_F(MainSceneTest, AnEmptyResultSaysWhy) {
    constexpr char kNothingPasses[] = "Не найдено фильма с такими параметрами.";
    // The lists of favourites and history have their own texts, but only while watched titles are
    // shown. With show_watched off the filter itself may have hidden the titles, so the general
    // text appears, as it does for a category without matches.
    const std::tuple<FilterCategoryType, bool, const char*> cases[] = {
        {FilterCategoryType::Favorites, true, "Нет фильмов добавленных в Избранное."},
        {FilterCategoryType::History, true, "Нет начатых фильмов"},
        {FilterCategoryType::Favorites, false, kNothingPasses},
        {FilterCategoryType::LightSeries, true, kNothingPasses},
    };
    openCatalogue();
    for (const auto& [category, showsWatched, text] : cases) {
        // The filter has to change before setCurrentCategory(), which starts the filtering that
        // reads it.
        catalogue.current_filter.show_watched = showsWatched;
        screen().setCurrentCategory(category);
        finishWork();
        // The match is exact: nothing else may be on screen. The button still reads "Все" because
        // the category is set directly and not through the list.
        EXPECT_THAT(shownTexts(), UnorderedElementsAre("Все", text));
    }
    screen().setCurrentCategory(FilterCategoryType::Films);
    finishWork();
    EXPECT_FALSE(findName("empty_search_layout"));
}

TEST_F(MainSceneTest, OnlyTheUsersOwnListsAreLoadedAgainOnReturn) {
    openCatalogue();
    // The reference keeps the tile alive even if the grid drops it, so isShown() can be asked
    // later. If it is still shown, the grid was not rebuilt on return.
    const RefPtr<SerialPreview> tile = find<SerialPreview>();
    tap(tile);
    pressBack();
    finishWork();
    EXPECT_TRUE(tile->isShown());

    chooseCategory("Избранное");
    finishWork();
    SceneManager::pushScene(SceneType::AboutFilm);
    // The favourites were empty when they were first loaded, so "Fox" can appear only if the list
    // is requested again on return.
    server.reply("filter=favorites", toJson({cartoon}));
    pressBack();
    finishWork();
    EXPECT_THAT(shownTitles(), ElementsAre("Fox"));

    server.reply("filter=favorites", toJson({film}));
    // Coming back from the background reloads the list as well, without any change of scene.
    SceneManager::appReturnedToForeground();
    finishWork();
    EXPECT_THAT(shownTitles(), ElementsAre("Train"));
}

TEST_F(MainSceneTest, AResultForAnEarlierCategoryOrOrderIsDropped) {
    openCatalogue();
    screen().setCurrentCategory(FilterCategoryType::Favorites);
    // The second choice follows before the first has a result, so the favourites come in when
    // cartoons are already chosen.
    screen().setCurrentCategory(FilterCategoryType::Cartoons);
    finishWork();
    // Hands over two outdated results directly: the first has the wrong category, the second the
    // right category but another order. Both hold the film, so "Train" would appear if either were
    // accepted.
    screen().showVelunar(FilterCategoryType::Films, FilterSort::ServerOrder, {film});
    screen().showVelunar(FilterCategoryType::Cartoons, FilterSort::Rating, {film});

    EXPECT_THAT(shownTitles(), ElementsAre("Fox"));
    EXPECT_THAT(server.requestsTo("getList"), SizeIs(1));
}

TEST_F(MainSceneTest, FailuresLeaveOneNoticeWhichGoesWhenALoadStarts) {
    server.reply("getList", "", 500);
    SceneManager::loadScene(SceneType::Main);
    // Asks for a download while the one begun by loadScene() is still under way. However many of
    // them fail, one notice may remain.
    screen().startDownload();
    finishWork();
    EXPECT_EQ(noConnectionNotices(), 1);
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());

    screen().setCurrentCategory(FilterCategoryType::Films);
    // Checked before finishWork(), because the notice has to go when the load starts and not when
    // it ends.
    EXPECT_EQ(noConnectionNotices(), 0);
    finishWork();

    serveCatalogue({film, cartoon});
    tap(findPicture(kRetryPicture));
    finishWork();
    EXPECT_EQ(noConnectionNotices(), 0);
    // Only the film is shown, since the category chosen before the retry still applies.
    EXPECT_THAT(shownTitles(), ElementsAre("Train"));
}

TEST_F(MainSceneTest, TheNextUserFindsTheTitlesInMemoryWithoutTheFormerUsersMarks) {
    signIn();
    // The first user's record carries all three personal values: favourite, watched and a playback
    // position of 754. None of them may reach the next user.
    server.reply("getList", R"({"dedoda":[{"movie_id":1,"slug":"title-1","title_en":"Train","media_type":3,
                                           "double_sub":1,"is_favorite":1,"is_watched":1,"tc":754}]})");
    openCatalogue();
    signOut();
    signIn({.id = 13});
    // The second user's request fails, so the titles shown later can come only from memory.
    server.reply("getList", "", 500);
    SceneManager::loadScene(SceneType::Main);
    finishWork();
    EXPECT_EQ(noConnectionNotices(), 1);

    chooseCategory("Фильмы");
    finishWork();
    ASSERT_THAT(shownTitles(), ElementsAre("Train"));
    tap(find<SerialPreview>());
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutFilm);
    const PreviewInfo& chosen = catalogue.current_preview;
    EXPECT_FALSE(chosen.is_favorite || chosen.is_watched)
        << "the heart and the watched mark are drawn from these";
    EXPECT_EQ(chosen.tc, 0) << "and playback would offer to go on from here";
}

TEST_F(MainSceneTest, ALateFailureOfAnotherCategoryIsDropped) {
    openCatalogue();
    server.reply("filter=history", "", 500);
    server.hold("filter=history");
    chooseCategory("Продолжить просмотр");
    awaitRequests("filter=history");
    chooseCategory("Фильмы");
    // Waits for the filtering of the films alone, as the history request is still held back. Its
    // failure then arrives when another category is on screen and must not raise a notice.
    runUntil(Workers::isIdle);

    server.release("filter=history");
    finishWork();
    EXPECT_EQ(noConnectionNotices(), 0);
    EXPECT_THAT(shownTitles(), ElementsAre("Train"));
}

TEST_F(MainSceneTest, ThePromotionWaitsForAResultThatArrivesOnTop) {
    VelunarModel::getInstance()->crossPromoCooldown = 0;
    VelunarController::getInstance()->updateCrossPromoShowedTime();
    SceneManager::loadScene(SceneType::Main);
    // Covers the catalogue before its result arrives. The promotion is due, with a cooldown of 0,
    // but must not open then, nor on the mere return to the catalogue.
    SceneManager::pushScene(SceneType::AboutFilm);
    finishWork();
    pressBack();
    EXPECT_FALSE(find<CrossPromoPopup>());

    // The next result arrives with the catalogue on top, so the popup opens and the flag is reset.
    VelunarController::getInstance()->setReturnFromViewFlag(true);
    chooseCategory("Фильмы");
    finishWork();
    EXPECT_TRUE(find<CrossPromoPopup>());
    EXPECT_FALSE(VelunarController::getInstance()->getReturnFromViewFlag());
}

TEST_F(MainSceneTest, AScreenThatIsLeftWhileItFiltersIsFreedAfterwards) {
    openCatalogue();
    // A weak pointer doesn't keep the screen alive. The filtering begun below may hold it for a
    // while, but once that has ended nothing may.
    const WeakPtr<VelunarMainScene> left = &screen();
    screen().setCurrentCategory(FilterCategoryType::Films);
    SceneManager::loadScene(SceneType::Login);
    finishWork();
    EXPECT_FALSE(left);
}

TEST_F(MainSceneTest, ALongCatalogueIsBuiltAsItIsDraggedAndADragOpensNothing) {
    std::vector<PreviewInfo> titles;
    for (int id = 1; id <= 300; ++id) {
        titles.push_back(titleNamed(id, "No. " + std::to_string(id)));
    }
    serveCatalogue(titles);
    openCatalogue();
    const std::size_t builtAtFirst = find<TitleGrid>()->children().size();
    // Fewer than 20 children for 300 titles: tiles are made as they come near, not all at once.
    EXPECT_LT(builtAtFirst, 20);

    fling({200, 100}, {200, 600});
    advance(0.3);
    EXPECT_GT(find<TitleGrid>()->children().size(), builtAtFirst);
    // The match is on the whole name, so "No. 10" does not count as "No. 1".
    EXPECT_THAT(shownTitles(), Not(Contains("No. 1")));

    screen().setCurrentCategory(FilterCategoryType::Films);
    finishWork();
    // A second is enough for what is left of the fling to carry the new list away from its top, if
    // it had not been stopped. All 300 titles are films, so the new list is as long as the old
    // one.
    advance(1);
    EXPECT_THAT(shownTitles(), Contains("No. 1")) << "a new list starts at its top and stays there";
}

}  // namespace
}  // namespace test
