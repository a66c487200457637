#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <type_traits>
#include <vector>

namespace velunar {
namespace sorting {

template <typename Key>
bool isComparable(const Key& key) {
    if constexpr (requires { key.empty(); }) {
        return !key.empty();
    } else if constexpr (std::is_floating_point_v<Key>) {
        return !std::isnan(key);
    } else {
        return true;
    }
}

/// Items while they change places. Each is known by its origin, the place where it began.
class Arrangement {
public:
    explicit Arrangement(std::size_t size) : originAt_(size) {
        std::iota(originAt_.begin(), originAt_.end(), 0);
        placeOf_ = originAt_;
    }

    std::size_t placeOf(std::size_t origin) const { return placeOf_[origin]; }

    template <typename Item>
    void exchange(std::vector<Item>& items, std::size_t first, std::size_t second) {
        if (first != second) {
            std::swap(items[first], items[second]);
            std::swap(originAt_[first], originAt_[second]);
            std::swap(placeOf_[originAt_[first]], placeOf_[originAt_[second]]);
        }
    }

private:
    std::vector<std::size_t> originAt_;
    std::vector<std::size_t> placeOf_;
};

}  // namespace sorting

/// Gives exactly the result of a selection sort, ties included, but in n log n. That sort fills each place
/// with the earliest of the best items that are left and swaps out the one that was there, so it is not
/// stable. An item with no key to compare (an empty text, a NaN) stays where it is.
template <typename Item, typename KeyOf, typename Order>
void selectionSort(std::vector<Item>& items, KeyOf keyOf, Order order) {
    struct Keyed {
        std::decay_t<std::invoke_result_t<KeyOf, const Item&>> key;
        std::size_t origin;
    };
    std::vector<Keyed> ranking;
    std::vector<std::size_t> placesToFill;
    ranking.reserve(items.size());
    for (std::size_t place = 0; place < items.size(); ++place) {
        if (auto key = std::invoke(keyOf, items[place]); sorting::isComparable(key)) {
            ranking.push_back({std::move(key), place});
            placesToFill.push_back(place);
        }
    }
    std::ranges::sort(ranking, order, &Keyed::key);

    // While one group of equal keys is being placed, no swap displaces a member of it. So its members are
    // picked in the order in which they stand when the group's turn comes.
    sorting::Arrangement arrangement(items.size());
    auto nextPlace = placesToFill.begin();
    std::vector<std::size_t> groupPlaces;
    for (auto member = ranking.begin(); member != ranking.end();) {
        groupPlaces.clear();
        for (const auto& key = member->key; member != ranking.end() && member->key == key; ++member) {
            groupPlaces.push_back(arrangement.placeOf(member->origin));
        }
        std::ranges::sort(groupPlaces);
        for (const std::size_t place : groupPlaces) {
            arrangement.exchange(items, *nextPlace++, place);
        }
    }
}

}  // namespace velunar
