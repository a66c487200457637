/*
 * Puts a list of titles into the order that the filter asks for. Each order pairs a key, either a
 * field or a name in lower case, with a direction, and `sortBy` hands both to `selectionSort`. The
 * list holds pointers, so the titles themselves are neither moved nor changed.
 */
#include "catalogue/title_order.h"

#include <functional>

#include "core/selection_sort.h"
#include "core/string_utils.h"

namespace velunar {

namespace {

using Titles = std::vector<const PreviewInfo*>;

std::wstring englishKey(const PreviewInfo& title) {
    // The key is a separate string, so lowering its case does not alter the title that is shown.
    auto key = TavrikStringUtils::string2wstring(title.title_en);
    TavrikStringUtils::wstring2lower_en(key);
    return key;
}

std::wstring russianKey(const PreviewInfo& title) {
    auto key = TavrikStringUtils::string2wstring(title.title_ru);
    TavrikStringUtils::wstring2lower_ru(key);
    return key;
}

template <typename KeyOf, typename Order>
void sortBy(Titles& titles, KeyOf keyOf, Order order) {
    // `std::invoke` accepts a pointer to a field as well as a function, so `&PreviewInfo::rating`
    // and `englishKey` can both serve as keys.
    selectionSort(
        titles, [&](const PreviewInfo* title) { return std::invoke(keyOf, *title); }, order);
}

}  // namespace

void sortTitles(Titles& titles, FilterSort sort) {
    constexpr std::less<> kAscending;
    constexpr std::greater<> kDescending;
    // There is no default case: a number without an enumerator, which `loadFilter` can produce,
    // matches nothing and leaves the order as it is.
    switch (sort) {
        case FilterSort::Popularity: return sortBy(titles, &PreviewInfo::popularity, kDescending);
        case FilterSort::Rating: return sortBy(titles, &PreviewInfo::rating, kDescending);
        case FilterSort::NewestFirst: return sortBy(titles, &PreviewInfo::release_year, kDescending);
        case FilterSort::OldestFirst: return sortBy(titles, &PreviewInfo::release_year, kAscending);
        case FilterSort::EnglishAscending: return sortBy(titles, englishKey, kAscending);
        case FilterSort::EnglishDescending: return sortBy(titles, englishKey, kDescending);
        case FilterSort::RussianAscending: return sortBy(titles, russianKey, kAscending);
        case FilterSort::RussianDescending: return sortBy(titles, russianKey, kDescending);
        case FilterSort::LastUpdate: return sortBy(titles, &PreviewInfo::last_update, kDescending);
        // The order follows the numbers of `MediaType`: unknown titles first, then premium series,
        // light series, films and cartoons.
        case FilterSort::ByMediaType: return sortBy(titles, &PreviewInfo::media_type, kAscending);
        case FilterSort::ServerOrder: return;
    }
}

}  // namespace velunar
