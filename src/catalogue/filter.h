#pragma once

#include <vector>

#include "catalogue/records.h"

namespace velunar {

/// Which titles a view shows. Those of one media type have that type's value; an unknown value means all.
enum class FilterCategoryType {
    All = 0,
    PremiumSeries = 1,
    LightSeries = 2,
    Films = 3,
    Cartoons = 4,
    Favorites = 5,
    History = 6,
};

/// The values are stored in the settings; an unknown one sorts nothing.
enum class FilterSort {
    ServerOrder = 0,
    Popularity = 1,
    Rating = 2,
    NewestFirst = 3,
    OldestFirst = 4,
    EnglishAscending = 5,
    EnglishDescending = 6,
    RussianAscending = 7,
    RussianDescending = 8,
    LastUpdate = 9,
    ByMediaType = 10,
};

/// The values of `Filter::years`. Both ends count, so 2000 and 2010 lie in two buckets each.
constexpr int kYearsBefore1990 = 1;
constexpr int kYears1990To2000 = 2;
constexpr int kYears2000To2010 = 3;
constexpr int kYearsSince2010 = 4;

/// A title passes a list if it matches any of its values, or if the list is empty.
struct Filter {
    std::vector<int> accents;
    std::vector<int> difficulties;
    std::vector<int> genres;
    std::vector<int> years;
    FilterSort sort = FilterSort::ServerOrder;
    /// Only titles that have subtitles in both languages.
    bool double_subs = true;
    bool show_watched = true;

    bool accepts(const PreviewInfo& title) const;

    friend bool operator==(const Filter&, const Filter&) = default;
};

/// Copies of the lists and the filter, for a thread that must not touch the catalogue client.
struct CatalogueSnapshot {
    std::vector<PreviewInfo> previews;
    std::vector<PreviewInfo> history;
    std::vector<PreviewInfo> favorites;
    Filter filter;
};

}  // namespace velunar
