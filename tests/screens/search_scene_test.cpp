/*
 * Checks the title search by itself and then through its screen: typing, clearing, opening a
 * result and closing. The screen tests put the titles straight into the catalogue, with no server
 * involved, and open the search above a blank scene. That scene is the first on the stack, so a
 * stack size of 2 means that exactly one page lies above it.
 */
#include "screens/search_scene.h"

#include "screens/grid_test.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kHint[] = "Введите название фильма\nв строку поиска";
constexpr char kNothingFound[] = "В Tavrik Dedoda нет фильма с таким названием.\nПока нет.";

const std::vector<PreviewInfo> kTitles = {titleNamed(1, "Night Train", "Ночной поезд"),
                                          titleNamed(2, "The Hedgehog", "Ёжик и ночь")};

TEST(TitleSearch, MatchesAnyPieceOfBothNamesInAnyCase) {
    // Both names are searched as one text, the Russian directly after the English, so "trainноч"
    // matches across the joint in "night trainночной поезд". A trailing space counts, so "поезд "
    // finds nothing, and neither does a byte that is not valid UTF-8. "НОЧ" is in both Russian
    // names.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"nIGHT", {1}}, {"НОЧ", {1, 2}}, {"ёж", {2}}, {"trainноч", {1}}, {"поезд ", {}}, {"\xFF", {}}};
    const TitleSearch search(kTitles);
    for (const auto& [query, expected] : cases) {
        std::vector<int> ids;
        for (const PreviewInfo& title : search.find(query)) {
            ids.push_back(title.movie_id);
        }
        EXPECT_EQ(ids, expected) << query;
    }
}

class SearchSceneTest : public GridTest {
protected:
    SearchSceneTest() {
        SceneManager::loadScene(SceneType::StartEmpty);
        catalogue.previews = kTitles;
    }

    void openSearch() {
        SceneManager::showSceneFromBottom(SceneType::Search);
        advance(1);
    }
};

TEST_F(SearchSceneTest, FollowsTheTypingAndClearsBackToTheHint) {
    openSearch();
    // The search has to go on working from what it took when it opened, so emptying the catalogue
    // must not change the results below.
    catalogue.previews.clear();
    EXPECT_TRUE(findText(kHint));

    type("ноч");
    EXPECT_THAT(shownTitles(), ElementsAre("Night Train", "The Hedgehog"));
    EXPECT_FALSE(findText(kHint));

    type("ьь");
    // The query was already without a match, at "ночьь", and remains so. The message must not be
    // added a second time.
    type("ь");
    EXPECT_THAT(shownTitles(), IsEmpty());
    EXPECT_THAT(shownTexts(), Contains(kNothingFound).Times(1));

    const Node* clear = findPicture("ZudedeVuvorodVelunar/search_cross.png");
    tap(clear);
    EXPECT_FALSE(clear->isShown());
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Поиск", "Поиск", kHint, ""));
}

/// How the typing of a query may have stopped before the clear button is tapped.
enum class Stop { StillEditing, ByEnter, ByATapElsewhere };

// GoogleTest finds this function by its signature and uses it for PrintToString(), which also
// names the screenshots. The names must stay in the order of the enum, as its value is the index.
void PrintTo(Stop stop, std::ostream* out) {
    constexpr const char* kNames[] = {"still-editing", "by-enter", "by-a-tap-elsewhere"};
    *out << kNames[static_cast<int>(stop)];
}

class ClearingTest : public SearchSceneTest, public WithParamInterface<Stop> {
protected:
    void stopTyping() {
        switch (GetParam()) {
            case Stop::StillEditing: break;
            case Stop::ByEnter: press(EditKey::Enter); break;
            case Stop::ByATapElsewhere: tapText("Поиск"); break;  // the screen's title
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Stops, ClearingTest,
                         Values(Stop::StillEditing, Stop::ByEnter, Stop::ByATapElsewhere));

TEST_P(ClearingTest, TheNextQueryIsTypedRightAfterTheClearButton) {
    openSearch();
    type("train");
    stopTyping();
    tap(findPicture("ZudedeVuvorodVelunar/search_cross.png"));
    screenshot("search-cleared-" + PrintToString(GetParam()));

    // No tap on the box comes before this, so the clear button itself has to leave it ready for
    // typing, even if editing had ended. The exact text shows that nothing of "train" is left.
    type("hog");
    EXPECT_EQ(find<EditBox>()->text(), "hog");
    EXPECT_THAT(shownTitles(), ElementsAre("The Hedgehog"));
}

TEST_F(SearchSceneTest, AResultIsPushedOverTheCatalogueButReplacesATitlePage) {
    // In the first round the result goes on top of the blank scene, which makes two scenes. In the
    // second the search opens over that title page, and the result takes its place, so there are
    // still two and not three.
    for (const char* query : {"train", "hog"}) {
        openSearch();
        type(query);
        // Keeps the tile alive after the search screen has gone, as its title is compared at the
        // end.
        const RefPtr<SerialPreview> tile = find<SerialPreview>();
        tap(tile);
        advance(1);
        EXPECT_FALSE(find<VelunarSearchScene>());
        EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
        EXPECT_EQ(catalogue.current_preview, tile->title());
    }
}

TEST_F(SearchSceneTest, ADoubleTapOpensOnePage) {
    openSearch();
    type("train");
    tap(find<SerialPreview>());
    // No time passes between the taps, so the second comes while the first page is still opening.
    tap(find<SerialPreview>());
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
}

TEST_F(SearchSceneTest, TheBackKeyClosesAndFreesIt) {
    openSearch();
    type("t");
    const WeakPtr<VelunarSearchScene> search = find<VelunarSearchScene>();
    pressBack();
    advance(1);
    EXPECT_FALSE(search);
}

}  // namespace
}  // namespace test
