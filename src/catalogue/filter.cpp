/*
 * Decides whether a title passes the user's filter: every kind of condition must hold, but within
 * one kind a single match is enough.
 */
#include "catalogue/filter.h"

#include <algorithm>

namespace velunar {

namespace {

// The buckets share their border years: 2000 lies in two of them, and so does 2010.
bool isInYearBucket(int year, int bucket) {
    switch (bucket) {
        case kYearsBefore1990: return year < 1990;
        case kYears1990To2000: return year >= 1990 && year <= 2000;
        case kYears2000To2010: return year >= 2000 && year <= 2010;
        case kYearsSince2010: return year >= 2010;
        default: return false;
    }
}

// Nothing chosen means no restriction, so an empty list lets all titles through.
bool passes(const std::vector<int>& chosen, auto matches) {
    return chosen.empty() || std::ranges::any_of(chosen, matches);
}

}  // namespace

bool Filter::accepts(const PreviewInfo& title) const {
    return (title.double_sub || !double_subs) && (show_watched || !title.is_watched) &&
           passes(accents, [&](int accent) { return accent == title.accent; }) &&
           passes(difficulties, [&](int difficulty) { return difficulty == title.difficulty; }) &&
           passes(genres, [&](int genre) { return std::ranges::count(title.genres, genre) > 0; }) &&
           passes(years, [&](int bucket) { return isInYearBucket(title.release_year, bucket); });
}

}  // namespace velunar
