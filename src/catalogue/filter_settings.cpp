/*
 * Writes a `Filter` to the settings and reads it back. Both directions walk one table that pairs
 * each list with its key, so a list returns to the member it was saved from. A list's text has two
 * forms, and the reader recognises the longer one by encoding its result again and comparing.
 */
#include "catalogue/filter_settings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/storage/settings.h"

namespace velunar {

using namespace engine;

namespace {

constexpr std::pair<const char*, std::vector<int> Filter::*> kListKeys[] = {
    {"accent_filter", &Filter::accents},
    {"difficulty_filter", &Filter::difficulties},
    {"genres_filter", &Filter::genres},
    {"year_filter", &Filter::years},
};
constexpr const char* kSortKey = "sort_filter";
constexpr const char* kDoubleSubsKey = "double_subs_filter";
constexpr const char* kShowWatchedKey = "show_watched_filter";

/// A list is stored as a row of digits, "13" for 1 and 3. When a value needs more than one digit, every value
/// is ended by this instead: "2;12;".
constexpr char kValueEnd = ';';

bool isDigitValue(int value) {
    return value >= 0 && value <= 9;
}

std::string encodeList(const std::vector<int>& values) {
    // One value outside 0 to 9 puts the end mark after every value: {1, 3} gives "13", but {1, 13}
    // gives "1;13;".
    const bool needsEnds = !std::ranges::all_of(values, isDigitValue);
    std::string text;
    for (const int value : values) {
        text += std::to_string(value);
        if (needsEnds) {
            text += kValueEnd;
        }
    }
    return text;
}

/// Nothing unless `encodeList` would have written exactly this text.
std::optional<std::vector<int>> decodeEndedValues(std::string_view text) {
    std::vector<int> values;
    for (auto rest = text; rest.find(kValueEnd) != rest.npos; rest.remove_prefix(rest.find(kValueEnd) + 1)) {
        // A failed parse leaves the 0 that `emplace_back` made, so only the comparison below
        // catches malformed text: "02;12;" reads as 2 and 12, encodes to "2;12;" and is refused.
        std::from_chars(rest.data(), rest.data() + rest.size(), values.emplace_back());
    }
    return encodeList(values) == text ? std::optional(values) : std::nullopt;
}

std::vector<int> decodeDigits(std::string_view text) {
    std::vector<int> values;
    for (const char character : text) {
        const int value = character - '0';
        values.push_back(isDigitValue(value) ? value : 0);
    }
    return values;
}

}  // namespace

Filter loadFilter() {
    const auto* settings = Settings::getInstance();
    Filter filter;
    for (const auto& [key, list] : kListKeys) {
        const std::string text = settings->getString(key);
        // "13" has no end mark, so it fails that comparison and is read digit by digit as 1 and 3.
        // Empty text passes it as an empty list.
        filter.*list = decodeEndedValues(text).value_or(decodeDigits(text));
    }
    // The enum has `int` beneath it, so a number without an enumerator survives the cast;
    // `sortTitles` then leaves the order alone.
    filter.sort = static_cast<FilterSort>(settings->getInt(kSortKey));
    filter.double_subs = settings->getBool(kDoubleSubsKey, filter.double_subs);
    filter.show_watched = settings->getBool(kShowWatchedKey, filter.show_watched);
    return filter;
}

void saveFilter(const Filter& filter) {
    auto* settings = Settings::getInstance();
    for (const auto& [key, list] : kListKeys) {
        settings->setString(key, encodeList(filter.*list));
    }
    settings->setInt(kSortKey, static_cast<int>(filter.sort));
    settings->setBool(kDoubleSubsKey, filter.double_subs);
    settings->setBool(kShowWatchedKey, filter.show_watched);
    settings->flush();
}

}  // namespace velunar
