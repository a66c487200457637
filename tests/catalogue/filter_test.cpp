/*
 * Checks how a catalogue list is chosen by category, narrowed by the filter and put in order, and
 * how the filter is stored and read back. The fixture's tests fill the lists of the shared
 * catalogue object, set a filter and compare the ids that come out. The order tests need no
 * fixture: they pass their titles through sorted(), and random lists are compared with
 * plainlySorted(), a reference sort that takes its rule for pairs from comesBefore().
 */
#include <cmath>
#include <map>
#include <random>

#include "catalogue/catalogue_test.h"
#include "engine/storage/settings.h"

namespace test {
using namespace engine;
using namespace testing;
using namespace velunar;

namespace {

using FilterTest = CatalogueTest;
using Titles = std::vector<PreviewInfo>;

// Turning double_subs off keeps titles whose double_sub is unset, which the default filter drops,
// so only the order is tested.
Titles sorted(const Titles& titles, FilterSort sort) {
    return VelunarApiManager::getPreviewsWithCategory(FilterCategoryType::All,
                                                      {titles, {}, {}, {.sort = sort, .double_subs = false}});
}

TEST_F(FilterTest, ACategoryChoosesTheListAndOnlyTheCatalogueIsNarrowedByType) {
    const auto title = [](int id, MediaType type) {
        return PreviewInfo{.movie_id = id, .media_type = type, .double_sub = true};
    };
    catalogue.previews = {title(1, MediaType::Film), title(2, MediaType::Cartoon), title(3, MediaType::Film)};
    // Title 5 is dropped by the default filter because its double_sub is false, so category 5
    // gives only {4}: favorites are filtered too, though not by type.
    catalogue.favorites = {title(4, MediaType::Film), {.movie_id = 5, .double_sub = false}};
    catalogue.history = {title(6, MediaType::Film)};
    const std::pair<int, std::vector<int>> cases[] = {{0, {1, 2, 3}}, {1, {}},  {3, {1, 3}},   {4, {2}},
                                                      {5, {4}},       {6, {6}}, {7, {1, 2, 3}}};
    for (const auto& [value, ids] : cases) {
        const auto category = static_cast<FilterCategoryType>(value);
        EXPECT_EQ(idsOf(catalogue.getPreviewsWithCategory(category)), ids) << value;
        EXPECT_EQ(
            idsOf(VelunarApiManager::getPreviewsWithCategory(category, catalogue.getCatalogueSnapshot())),
            ids);
    }
}

TEST_F(FilterTest, EachConditionNarrowsTheList) {
    catalogue.previews = {
        {.movie_id = 1,
         .release_year = 1989,
         .difficulty = 1,
         .accent = 2,
         .genres = {7, 12},
         .double_sub = true},
        {.movie_id = 2,
         .release_year = 2000,
         .difficulty = 2,
         .accent = 1,
         .is_watched = true,
         .double_sub = true},
        {.movie_id = 3,
         .release_year = 2010,
         .difficulty = 3,
         .accent = 1,
         .genres = {4},
         .double_sub = true},
        {.movie_id = 4, .release_year = 1990},
    };
    // Values within one condition are alternatives, while different conditions must all hold:
    // genres 4 and 7 let titles 1 and 3 through, and adding accent 1 leaves only 3. Border years
    // count twice: 2000 matches the year values 2 and 3, and 2010 matches 3 and 4. Title 4 has no
    // double_sub, so it shows up only where double_subs is off.
    const std::pair<Filter, std::vector<int>> cases[] = {
        {{}, {1, 2, 3}},
        {{.show_watched = false}, {1, 3}},
        {{.accents = {1}}, {2, 3}},
        {{.difficulties = {1, 3}}, {1, 3}},
        {{.genres = {4, 7}}, {1, 3}},
        {{.years = {1}, .double_subs = false}, {1}},
        {{.years = {2}, .double_subs = false}, {2, 4}},
        {{.years = {3}}, {2, 3}},
        {{.years = {4}}, {3}},
        {{.years = {0, 5}}, {}},
        {{.accents = {1}, .genres = {4, 7}}, {3}},
    };
    for (const auto& [filter, ids] : cases) {
        catalogue.setCurrentFilter(filter);
        EXPECT_EQ(idsOf(catalogue.getPreviewsWithCategory(FilterCategoryType::All)), ids);
    }
}

TEST(TitleOrderTest, NamesIgnoreCaseAndABeginningComesFirst) {
    // Whole names are compared, so the order of the list never decides between a name and its beginning.
    const struct {
        // The first list has the longer English name ahead of its beginning and the second has it
        // behind, yet ascending order must give alien, up, upgrade for both.
        Titles titles;
        std::map<FilterSort, std::vector<int>> orders;
    } cases[] = {
        {{{.movie_id = 1, .title_en = "upgrade", .title_ru = "Бал"},
          {.movie_id = 2, .title_en = "UP", .title_ru = "Балет"},
          {.movie_id = 3, .title_en = "alien", .title_ru = "аист"}},
         {{FilterSort::EnglishAscending, {3, 2, 1}},
          {FilterSort::EnglishDescending, {1, 2, 3}},
          {FilterSort::RussianAscending, {3, 1, 2}},
          {FilterSort::RussianDescending, {2, 1, 3}}}},
        {{{.movie_id = 1, .title_en = "Up", .title_ru = "Бал"},
          {.movie_id = 2, .title_en = "Upgrade", .title_ru = "Балет"},
          {.movie_id = 3, .title_en = "Alien", .title_ru = "Аист"}},
         {{FilterSort::EnglishAscending, {3, 1, 2}},
          {FilterSort::EnglishDescending, {2, 1, 3}},
          {FilterSort::RussianAscending, {3, 1, 2}},
          {FilterSort::RussianDescending, {2, 1, 3}}}},
    };
    for (const auto& [titles, orders] : cases) {
        for (const auto& [sort, ids] : orders) {
            EXPECT_EQ(idsOf(sorted(titles, sort)), ids)
                << titles[0].title_en << " first, order " << static_cast<int>(sort);
        }
    }
}

/// For names in lower case.
bool comesBefore(const PreviewInfo& a, const PreviewInfo& b, FilterSort sort) {
    // An empty name ties with every other name, and such ties do not chain: "" ties with both
    // "alien" and "up", yet "alien" comes before "up". The result therefore depends on which pairs
    // are compared and in what order.
    const auto isLess = [](const std::string& x, const std::string& y) { return !x.empty() && x < y; };
    switch (sort) {
        case FilterSort::Popularity: return a.popularity > b.popularity;
        case FilterSort::Rating: return a.rating > b.rating;
        case FilterSort::NewestFirst: return a.release_year > b.release_year;
        case FilterSort::OldestFirst: return a.release_year < b.release_year;
        case FilterSort::EnglishAscending: return isLess(a.title_en, b.title_en);
        case FilterSort::EnglishDescending: return isLess(b.title_en, a.title_en);
        case FilterSort::RussianAscending: return isLess(a.title_ru, b.title_ru);
        case FilterSort::RussianDescending: return isLess(b.title_ru, a.title_ru);
        case FilterSort::LastUpdate: return a.last_update > b.last_update;
        case FilterSort::ByMediaType: return a.media_type < b.media_type;
        default: return false;
    }
}

Titles plainlySorted(Titles titles, FilterSort sort) {
    for (auto place = titles.begin(); place != titles.end(); ++place) {
        // min_element() gives the first of equal titles, and the swap sends the displaced title to
        // the place of the chosen one, so ties may change order. With popularity 1, 1, 5 for ids
        // 0, 1, 2 the result is 2, 1, 0, where a stable sort would give 2, 0, 1.
        std::iter_swap(place, std::min_element(place, titles.end(), [&](const auto& a, const auto& b) {
                           return comesBefore(a, b, sort);
                       }));
    }
    return titles;
}

TEST(TitleOrderTest, TiesEndUpExactlyAsASelectionSortLeavesThem) {
    // The default seed gives the same titles in every run, so a failure can be repeated.
    std::mt19937 random;
    const auto pick = [&]<typename T>(std::initializer_list<T> values) {
        return values.begin()[random() % values.size()];
    };
    for (int size = 0; size < 150; ++size) {
        Titles titles;
        for (int id = 0; id < size; ++id) {
            // Few distinct values make many ties. NAN compares false with everything and so ties
            // with every rating, and 0.0F ties with -0.0F.
            titles.push_back({.movie_id = id,
                              .media_type = static_cast<MediaType>(random() % 5),
                              .title_en = pick({"", "up", "upgrade", "alien", "u", "z"}),
                              .title_ru = pick({"", "бал", "балет", "аист", "ёж", "zoo"}),
                              .release_year = pick({1999, 2000, 2001}),
                              .rating = pick({0.0F, -0.0F, 4.5F, NAN, 9.0F}),
                              .last_update = static_cast<int>(random() % 40),
                              .popularity = pick({1.0F, 5.0F})});
        }
        for (int value = 0; value <= 11; ++value) {
            const auto sort = static_cast<FilterSort>(value);
            ASSERT_EQ(idsOf(sorted(titles, sort)), idsOf(plainlySorted(titles, sort))) << "order " << value;
        }
    }
}

TEST_F(FilterTest, TheFilterOutlastsTheRun) {
    const Filter filter{{1, 3}, {2}, {2, 12}, {4}, FilterSort::Rating, false, false};
    catalogue.setCurrentFilter(filter);
    // Assigned directly, because setCurrentFilter() would store the empty filter over the one to
    // be read back.
    catalogue.current_filter = {};

    Settings::getInstance()->reload();
    catalogue.initManager();

    EXPECT_EQ(catalogue.current_filter, filter);
    EXPECT_EQ(Settings::getInstance()->getString("accent_filter"), "13");
}

TEST_F(FilterTest, OtherStoredTextIsReadOneCharacterToAValue) {
    // A character that is no digit still takes a place, as 0, so "1;2;" gives {1, 0, 2, 0}.
    // Neighbouring digits are separate values, so "12;x" starts with 1 and 2.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"13", {1, 3}}, {"1x", {1, 0}}, {"1;2;", {1, 0, 2, 0}}, {"12;x", {1, 2, 0, 0}}, {"", {}}};
    for (const auto& [text, genres] : cases) {
        Settings::getInstance()->setString("genres_filter", text);
        catalogue.initManager();
        EXPECT_EQ(catalogue.current_filter.genres, genres) << text;
    }
}

TEST_F(FilterTest, TheOrderAloneLeavesTheFilterDefault) {
    catalogue.setCurrentFilter({.sort = FilterSort::LastUpdate});
    EXPECT_TRUE(catalogue.isFilterDefault());
    catalogue.setCurrentFilter({.sort = FilterSort::LastUpdate, .show_watched = false});
    EXPECT_FALSE(catalogue.isFilterDefault());
    // Restores the order as well, although isFilterDefault() ignores it.
    catalogue.resetFilters();
    EXPECT_EQ(catalogue.current_filter, Filter());
}

TEST_F(FilterTest, AChosenTitleIsTheCataloguesEntryWithItsPlaceInHistory) {
    catalogue.previews = {{.movie_id = 1, .is_favorite = true}};

    // The argument supplies in_history, season and episode, while the slug and is_favorite come
    // from the catalogue's entry, so "old" is lost.
    catalogue.setCurrentPreviewInfo(
        {.movie_id = 1, .slug = "old", .in_history = true, .season = 2, .episode = 5});
    EXPECT_EQ(
        catalogue.current_preview,
        (PreviewInfo{.movie_id = 1, .is_favorite = true, .in_history = true, .season = 2, .episode = 5}));

    // A title that the catalogue lacks is taken as given but not added to it, so getPreviewInfo(2)
    // still finds nothing valid.
    catalogue.setCurrentPreviewInfo({.movie_id = 2, .slug = "unlisted"});
    EXPECT_EQ(catalogue.current_preview.slug, "unlisted");
    EXPECT_TRUE(catalogue.getPreviewInfo(1).is_favorite);
    EXPECT_FALSE(catalogue.getPreviewInfo(2).isValid());
}

}  // namespace
}  // namespace test
