/*
 * Checks and splits text: addresses, versions, separated lists and subtitles. The splitters move a
 * `std::string_view` along a string that stays in place, and copy each piece out as they go.
 * Version comparison builds on `getPartedStringBy`, and subtitles are first brought to one form of
 * tag so that the table of marks can match them literally.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "core/ascii.h"
#include "core/utils.h"

namespace velunar {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

struct Marks {
    std::string_view opening;
    std::string_view closing;
};

// No opening mark is the beginning of another, so their order doesn't matter. The blank after
// "[explanation:" is part of the mark.
constexpr std::array<Marks, 3> kSubtitleMarks{{{"<expr>", "</expr>"}, {"[explanation: ", "]"}, {"{", "}"}}};

/// Cuts `text` off behind the first `mark` and gives what stood before that: all of it if there is no mark.
std::string_view takeUntil(std::string_view& text, std::string_view mark) {
    const std::string_view taken = text.substr(0, text.find(mark));
    // With "a.b" and ".", this takes "a" and leaves "b". Without a mark the sum would reach past
    // the end, hence the minimum.
    text.remove_prefix(std::min(taken.size() + mark.size(), text.size()));
    return taken;
}

// Turns `<expr id="1">` into `<expr>`, the only spelling that `kSubtitleMarks` knows. A tag that
// is never closed by ">" stays as it is, with all that follows it.
std::string withoutExpressionAttributes(std::string_view text) {
    std::string bare;
    for (std::size_t start = text.find("<expr"); start != kNowhere; start = text.find("<expr")) {
        const std::size_t end = text.find('>', start);
        if (end == kNowhere) {
            break;
        }
        bare.append(text.substr(0, start)).append("<expr>");
        text.remove_prefix(end + 1);
    }
    return bare.append(text);
}

unsigned long long leadingNumber(const std::string& text) {
    // "10b2" counts as 10. A part that doesn't start with a digit leaves an empty string and
    // counts as 0, and a number too large for the type saturates.
    return std::strtoull(text.substr(0, text.find_first_not_of("0123456789")).c_str(), nullptr, 10);
}

bool belongsInWord(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '\'' || byte == ' ' ||
           byte == '-';
}

}  // namespace

bool Utils::isEmailFormat(const std::string& text) {
    const std::size_t atSign = text.find('@');
    if (atSign == kNowhere || text.find(' ') != kNowhere) {
        return false;
    }
    std::string domain = text.substr(atSign);
    std::erase(domain, '@');
    const std::size_t dot = domain.find('.');
    // "@b.ru" leaves "b.ru" with the dot at 1, and 3 < 4 passes; "b.r" fails with 3 < 3. Only the
    // first dot is looked at.
    return dot != kNowhere && dot + 2 < domain.size();
}

bool Utils::isVersionNewer(const std::string& first, const std::string& second) {
    // Parts compare as numbers, so "1.10" is newer than "1.9". Equal versions give false.
    return std::ranges::lexicographical_compare(getPartedStringBy(first, "."), getPartedStringBy(second, "."),
                                                {}, leadingNumber, leadingNumber);
}

std::vector<std::string> Utils::getPartedStringBy(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (std::string_view rest = text; !rest.empty();) {
        // "a,,b," gives "a", "" and "b": after "b" nothing is left and the loop ends. With a
        // separator of another length, the exchange hands over the whole text and empties `rest`.
        parts.emplace_back(separator.size() == 1 ? takeUntil(rest, separator) : std::exchange(rest, {}));
    }
    return parts;
}

std::vector<std::string> Utils::getWordsFromSubtitle(const std::string& text) {
    const std::string bare = withoutExpressionAttributes(text);
    // Starting with one empty word means that `words.back()` exists from the first character on.
    std::vector<std::string> words(1);
    for (std::string_view rest = bare; !rest.empty();) {
        const auto marks = std::ranges::find_if(
            kSubtitleMarks, [&](const Marks& candidate) { return rest.starts_with(candidate.opening); });
        if (marks != kSubtitleMarks.end()) {
            rest.remove_prefix(marks->opening.size());
            // The marked text goes in whole, blanks included: "see {ice cream} now" gives "see",
            // "ice cream" and "now". Marks nested inside it are not looked at, and without a
            // closing mark the rest of the text is taken.
            words.back() += takeUntil(rest, marks->closing);
            continue;
        }
        if (rest.front() == ' ') {
            words.emplace_back();
        } else {
            words.back() += rest.front();
        }
        rest.remove_prefix(1);
    }
    // Only one empty word at the end is dropped; two blanks in a row still leave an empty word
    // between their neighbours.
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

std::string Utils::clearString(const std::string& text) {
    // In UTF-8 this dash is several bytes, all of which the filter below would erase. It is kept
    // only when it is the entire text.
    if (text == "–") {
        return "-";
    }
    std::string word = lowerCased(text);
    // Lower-casing has to come first, since `belongsInWord` rejects capitals.
    std::erase_if(word, [](char byte) { return !belongsInWord(byte); });
    return word;
}

}  // namespace velunar
