#include "screens/filters_popup.h"

#include "engine/widgets/check_box.h"
#include "screens/grid_test.h"
#include "ui/theme.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

using Texts = std::vector<std::string>;

class FiltersPopupTest : public GridTest {
protected:
    void open(const Filter& filter = {}) {
        catalogue.current_filter = filter;
        FiltersPopup* popup = FiltersPopup::create(nullptr);
        popup->change_filter_callback = [this] { ++changes; };
        SceneManager::showPopup(popup);
        advance(0.5);
    }

    void tapAll(const Texts& texts) {
        for (const std::string& text : texts) {
            tapText(text);
        }
    }

    static Texts ticked() {
        Texts labels;
        for (const Node* node : shownNodes()) {
            if (node->name() == "check") {
                labels.push_back(node->parent()->childByName<Label>("lbl")->text());
            }
        }
        return labels;
    }

    static std::string badgeOf(const std::string& group) {
        const Node* badge = findText(group)->parent()->childByName("active_count");
        return badge ? dynamic_cast<const Label&>(*badge->children().front()).text() : "";
    }

    int changes = 0;
};

TEST_F(FiltersPopupTest, AnyStandsInWheneverNoOtherChoiceIsTicked) {
    const std::tuple<const char*, Texts, const char*> steps[] = {
        {"Австралийский", {"Австралийский"}, "1"}, {"Британский", {"Британский", "Австралийский"}, "2"},
        {"Любой акцент", {"Любой акцент"}, ""},    {"Другие акценты", {"Другие акценты"}, "1"},
        {"Другие акценты", {"Любой акцент"}, ""},
    };
    open();
    EXPECT_THAT(ticked(), ElementsAre("Любой акцент"));
    for (const auto& [choice, expected, badge] : steps) {
        tapText(choice);
        EXPECT_EQ(ticked(), expected) << choice;
        EXPECT_EQ(badgeOf("АКЦЕНТ"), badge) << choice;
    }
}

TEST_F(FiltersPopupTest, ApplyMakesEveryChoiceCurrentOnce) {
    open();
    tapAll({"Другие акценты", "Британский", "СЛОЖНОСТЬ", "Очень сложно", "ГОД ВЫПУСКА", "До 1990",
            "СОРТИРОВКА", "По рейтингу", "Сначала новые", "Сначала новые", "ЖАНР"});
    const Vec2 listTop = findText("Любой жанр")->worldBox().center();
    drag(findText("История")->worldBox().center(), listTop + Vec2{0, 400});
    tapText("Фэнтези");
    tap(findAll<CheckBox>().front());
    EXPECT_EQ(catalogue.current_filter, Filter());

    tapAll({"ПРИМЕНИТЬ", "ПРИМЕНИТЬ"});
    EXPECT_EQ(catalogue.current_filter,
              (Filter{{1, 9}, {3}, {13}, {1}, FilterSort::NewestFirst, false, true}));
    EXPECT_EQ(changes, 1);
    advance(0.5);
    EXPECT_FALSE(find<FiltersPopup>());
}

TEST_F(FiltersPopupTest, AResetCountsOnlyOnceItIsApplied) {
    const Filter narrow{{2}, {1, 2}, {5}, {4}, FilterSort::Rating, false, false};
    open(narrow);
    EXPECT_EQ(badgeOf("СЛОЖНОСТЬ"), "2");
    tapText("СБРОСИТЬ");
    EXPECT_THAT(ticked(), ElementsAre("Любой акцент"));
    EXPECT_FALSE(findName("active_count"));
    EXPECT_THAT(findAll<CheckBox>(), Each(Property(&CheckBox::isSelected, true)));
    pressBack();
    advance(0.5);
    EXPECT_FALSE(find<FiltersPopup>());
    EXPECT_EQ(catalogue.current_filter, narrow);

    open(narrow);
    tapAll({"СБРОСИТЬ", "ПРИМЕНИТЬ"});
    EXPECT_EQ(catalogue.current_filter, Filter());
}

TEST_F(FiltersPopupTest, AnUnknownValueIsDroppedButAnUnknownOrderIsKept) {
    const auto unknownOrder = static_cast<FilterSort>(77);
    open({{4}, {}, {}, {}, unknownOrder});
    EXPECT_THAT(ticked(), IsEmpty());
    EXPECT_FALSE(findName("active_count"));
    tapText("ПРИМЕНИТЬ");
    EXPECT_EQ(catalogue.current_filter, (Filter{{}, {}, {}, {}, unknownOrder}));
}

TEST_F(FiltersPopupTest, OnlyATapBesideThePanelClosesIt) {
    open();
    tapAll({"Фильтры", "АКЦЕНТ"});
    advance(0.5);
    EXPECT_TRUE(find<FiltersPopup>());
    tap({10, 10});
    advance(0.5);
    EXPECT_FALSE(find<FiltersPopup>());
}

TEST_F(FiltersPopupTest, TheCatalogueFollowsTheFilterAndColoursItsIcon) {
    PreviewInfo british = titleNamed(2, "Lighthouse");
    british.accent = 1;
    serveCatalogue({titleNamed(1, "Train"), british});
    openCatalogue();
    const Node* icon = findPicture("ZudedeVuvorodVelunar/filtersIcon.png");
    EXPECT_EQ(icon->color(), palette::kIcon);

    tap(icon);
    advance(0.5);
    tapAll({"Британский", "ПРИМЕНИТЬ"});
    finishWork();
    EXPECT_THAT(shownTitles(), ElementsAre("Lighthouse"));
    EXPECT_EQ(icon->color(), palette::kAccent);
}

}  // namespace
}  // namespace test
