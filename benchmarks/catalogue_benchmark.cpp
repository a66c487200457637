/*
 * Measures what it costs to read a catalogue of titles and to filter it, as ratios rather than
 * bare times. The JSON text is made up here from a generator with its default seed, then parsed by
 * the application's own reader. Reading is set against a bare RapidJSON parse of the same text,
 * filtering against the same filter over a tenth of the titles. Both go through `compare`, which
 * reports its own times, so each benchmark needs `inMilliseconds` to switch to manual timing.
 */
#include <random>

#include <rapidjson/document.h>

#include "catalogue/api_manager.h"
#include "comparison.h"
#include "engine/base/log.h"

namespace bench {
using namespace velunar;

namespace {

constexpr int kFewTitles = 5'000;
constexpr int kManyTitles = 50'000;

// The draws are arguments of one call, and C++ leaves their order open: the text repeats for one
// build, but may differ between compilers.
std::string titleText(int id, std::mt19937& random) {
    // From 0 to `limit` - 1, so that `1 + below(4)` gives 1 to 4.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto pick = [&](std::initializer_list<const char*> words) {
        return words.begin()[below(words.size())];
    };
    return engine::formatText(
        R"({"movie_id":%d,"slug":"sample-title-%d","media_type":%d,"is_hidden":0,"title_en":"%s %s %d",)"
        R"("title_ru":"%s %s %d","release_year":%d,"difficulty":%d,"accent":%d,"age_limit":12,"rating":%d.%d,)"
        R"("last_update":%d,"popularity":%d.%d,"counts_publish":{"seasons":3,"episodes":30},"genres":[%d,%d],)"
        R"("is_favorite":0,"is_watched":%d,"tc":%d,"double_sub":1})",
        id, id, 1 + below(4), pick({"The Last", "A Quiet", "Another", "The Lost"}),
        pick({"Harbour", "Garden", "Winter", "Letter"}), below(100'000),
        pick({"Последний", "Тихий", "Другой", "Потерянный"}), pick({"причал", "сад", "вечер", "город"}),
        below(100'000), 1970 + below(55), 1 + below(3), 1 + below(3), below(10), below(10),
        1'600'000'000 + below(100'000'000), below(1000), below(100), 1 + below(13), 1 + below(13), below(2),
        below(3000));
}

std::string catalogueText(int titleCount) {
    std::mt19937 random;
    std::string text = R"({"dedoda":[)";
    for (int id = 1; id <= titleCount; ++id) {
        // The last title closes the array and the object instead of adding a comma, so
        // `titleCount` must be at least 1.
        text += titleText(id, random) + (id < titleCount ? "," : "]}");
    }
    return text;
}

std::vector<PreviewInfo> titles(int count) {
    return VelunarApiManager::parsePreviewInfoList(catalogueText(count));
}

void ReadingTheCatalogue(benchmark::State& state) {
    const std::string text = catalogueText(static_cast<int>(state.range()));
    compare(
        state, "times_bare_parse", [&] { return VelunarApiManager::parsePreviewInfoList(text).size(); },
        [&] { return rapidjson::Document().Parse(text.c_str()).HasParseError(); });
}
BENCHMARK(ReadingTheCatalogue)->Arg(kFewTitles)->Arg(kManyTitles)->Apply(inMilliseconds);

void FilteringTenTimesTheTitles(benchmark::State& state, FilterSort sort) {
    // Names two of the three difficulties that `titleText` draws.
    const Filter filter{.difficulties = {1, 2}, .sort = sort};
    const CatalogueSnapshot many{.previews = titles(kManyTitles), .filter = filter};
    const CatalogueSnapshot few{.previews = titles(kFewTitles), .filter = filter};
    const auto countShown = [](const CatalogueSnapshot& snapshot) {
        return VelunarApiManager::getPreviewsWithCategory(FilterCategoryType::All, snapshot).size();
    };
    // The snapshots are parsed beforehand and stay out of the times. Work in proportion to the
    // titles gives about 10, and a sort by n log n about 12.7.
    compare(
        state, "times_a_tenth", [&] { return countShown(many); }, [&] { return countShown(few); });
}
BENCHMARK_CAPTURE(FilteringTenTimesTheTitles, Popularity, FilterSort::Popularity)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(FilteringTenTimesTheTitles, Year, FilterSort::NewestFirst)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(FilteringTenTimesTheTitles, MediaType, FilterSort::ByMediaType)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(FilteringTenTimesTheTitles, English, FilterSort::EnglishAscending)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(FilteringTenTimesTheTitles, Russian, FilterSort::RussianDescending)->Apply(inMilliseconds);

}  // namespace
}  // namespace bench
