#include "catalogue/title_order.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "core/string_utils.h"

namespace velunar {

namespace {

using Titles = std::vector<const PreviewInfo*>;

std::wstring englishKey(const PreviewInfo& title) {
    auto key = TavrikStringUtils::string2wstring(title.title_en);
    TavrikStringUtils::wstring2lower_en(key);
    return key;
}

std::wstring russianKey(const PreviewInfo& title) {
    auto key = TavrikStringUtils::string2wstring(title.title_ru);
    TavrikStringUtils::wstring2lower_ru(key);
    return key;
}

template <typename Key>
bool isComparable(const Key& key) {
    if constexpr (std::is_same_v<Key, std::wstring>) {
        return !key.empty();
    } else if constexpr (std::is_floating_point_v<Key>) {
        return !std::isnan(key);
    } else {
        return true;
    }
}

/// Titles while they change places. Each is known by its origin, the place where it began.
class Arrangement {
public:
    explicit Arrangement(std::size_t size) : originAt_(size) {
        std::iota(originAt_.begin(), originAt_.end(), 0);
        placeOf_ = originAt_;
    }

    std::size_t placeOf(std::size_t origin) const { return placeOf_[origin]; }

    void exchange(Titles& titles, std::size_t first, std::size_t second) {
        std::swap(titles[first], titles[second]);
        std::swap(originAt_[first], originAt_[second]);
        std::swap(placeOf_[originAt_[first]], placeOf_[originAt_[second]]);
    }

private:
    std::vector<std::size_t> originAt_;
    std::vector<std::size_t> placeOf_;
};

template <typename KeyOf, typename Order>
void sortBy(Titles& titles, KeyOf keyOf, Order order) {
    struct Keyed {
        std::decay_t<std::invoke_result_t<KeyOf, const PreviewInfo&>> key;
        std::size_t origin;
    };
    std::vector<Keyed> ranking;
    std::vector<std::size_t> placesToFill;
    ranking.reserve(titles.size());
    for (std::size_t place = 0; place < titles.size(); ++place) {
        if (auto key = std::invoke(keyOf, *titles[place]); isComparable(key)) {
            ranking.push_back({std::move(key), place});
            placesToFill.push_back(place);
        }
    }
    std::ranges::sort(ranking, order, &Keyed::key);

    // While one group of equal keys is being placed, no swap displaces a member of it. So its members are
    // picked in the order in which they stand when the group's turn comes.
    Arrangement arrangement(titles.size());
    auto nextPlace = placesToFill.begin();
    std::vector<std::size_t> groupPlaces;
    for (auto member = ranking.begin(); member != ranking.end();) {
        groupPlaces.clear();
        for (const auto& key = member->key; member != ranking.end() && member->key == key; ++member) {
            groupPlaces.push_back(arrangement.placeOf(member->origin));
        }
        std::ranges::sort(groupPlaces);
        for (const std::size_t place : groupPlaces) {
            arrangement.exchange(titles, *nextPlace++, place);
        }
    }
}

}  // namespace

void sortTitles(Titles& titles, FilterSort sort) {
    constexpr std::less<> kAscending;
    constexpr std::greater<> kDescending;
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
        case FilterSort::ByMediaType: return sortBy(titles, &PreviewInfo::media_type, kAscending);
        case FilterSort::ServerOrder: return;
    }
}

}  // namespace velunar
