/*
 * Builds the query tail of requests, picks Russian plural forms, converts and lower-cases text,
 * and measures or cuts UTF-8 by code points. The conversions replace what is invalid, while
 * utf8_length and utf8_substr step from lead byte to lead byte with sequenceLength and refuse bad
 * text, one by throwing and the other by returning nothing.
 */
#include "core/string_utils.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <utf8.h>

#include "core/ascii.h"
#include "engine/base/utf8.h"
#include "engine/bridge/platform.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are code points that UTF-8 may not encode.
bool isScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

wchar_t toLowerRussian(wchar_t letter) {
    // Ё lies outside the unbroken run from А to Я, so the shift below would miss it.
    if (letter == L'Ё') {
        return L'ё';
    }
    return letter >= L'А' && letter <= L'Я' ? letter - L'А' + L'а' : letter;
}

/// In bytes, as its first byte announces it; 0 if no sequence starts so.
std::size_t sequenceLength(char lead) {
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    if (ones == 0) {
        return 1;
    }
    // 0xD0 begins with two set bits, so its sequence has two bytes. A single set bit marks a
    // continuation byte, which cannot start one.
    return ones >= 2 && ones <= 4 ? ones : 0;
}

}  // namespace

std::string TavrikStringUtils::statsString(bool amp) {
    const std::string& version = deviceInfo().applicationVersion;
    return std::string(amp ? "&" : "?") + "app_id=velunar&platform=android&app_version=" + version +
           "&app=velunar&version=" + version;
}

// 21 takes the first form, 22 the second, and 12 and 25 the third. A negative number has no
// positive last digit and takes the third too. A form that is absent from the list makes `at`
// throw.
std::string TavrikStringUtils::getStringForPlural(int n, const std::vector<std::string>& forms) {
    const bool isTeen = n % 100 >= 11 && n % 100 <= 19;
    const int lastDigit = n % 10;
    if (isTeen || lastDigit < 1 || lastDigit > 4) {
        return forms.at(2);
    }
    return forms.at(lastDigit == 1 ? 0 : 1);
}

std::wstring TavrikStringUtils::string2wstring(const std::string& text) {
    // The unchecked decoder relies on valid input, so the text is repaired first.
    const std::string valid = toValidUtf8(text);
    std::wstring wide;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(wide));
    return wide;
}

std::string TavrikStringUtils::wstring2string(const std::wstring& text) {
    std::string narrow;
    for (const char32_t code : text) {
        utf8::unchecked::append(isScalarValue(code) ? code : kReplacementCharacter,
                                std::back_inserter(narrow));
    }
    return narrow;
}

void TavrikStringUtils::wstring2lower(std::wstring& text) {
    wstring2lower_en(text);
    std::ranges::transform(text, text.begin(), toLowerRussian);
}

void TavrikStringUtils::wstring2lower_en(std::wstring& text) {
    std::ranges::transform(text, text.begin(), toLowerAscii<wchar_t>);
}

void TavrikStringUtils::wstring2lower_ru(std::wstring& text) {
    if (!text.empty()) {
        text.front() = toLowerRussian(text.front());
    }
}

std::string TavrikStringUtils::clearString(const std::string& text) {
    constexpr std::string_view kPunctuation = "!\",.:?";
    std::string key = lowerCased(text);
    // Going byte by byte cannot damage a longer character, because all its bytes are above the
    // ASCII range.
    std::erase_if(key, [&](char byte) { return kPunctuation.find(byte) != std::string_view::npos; });
    return key;
}

std::string TavrikStringUtils::clearSpaces(const std::string& text) {
    std::string packed = text;
    std::erase(packed, ' ');
    return packed;
}

std::size_t utf8_length(const std::string& text) {
    std::size_t count = 0;
    for (std::string_view rest = text; !rest.empty(); ++count) {
        const std::size_t length = sequenceLength(rest.front());
        if (length == 0) {
            throw std::runtime_error("utf8_length: invalid UTF-8");
        }
        // This has to precede the steps below: removing more bytes than are left is undefined.
        if (length > rest.size()) {
            throw std::runtime_error("utf8_length: string too short");
        }
        if (!std::ranges::all_of(rest.substr(1, length - 1), isUtf8Continuation)) {
            throw std::runtime_error("utf8_length: expected continuation byte");
        }
        rest.remove_prefix(length);
    }
    return count;
}

// For "дом" with `start` 1 and `count` 1, the ends fall at bytes 2 and 4, which gives "о". A
// `count` that reaches past the text gives the rest of it. The walk goes on after both ends are
// found, since a bad lead byte further on must still empty the result. Continuation bytes are not
// checked here.
std::string utf8_substr(const std::string& text, unsigned start, unsigned count) {
    if (count == 0) {
        return {};
    }
    std::optional<std::size_t> begin;
    std::size_t end = text.size();
    for (std::size_t offset = 0, index = 0; offset < text.size(); ++index) {
        if (index == start) {
            begin = offset;
        } else if (index == std::size_t{start} + count) {
            end = offset;
        }
        const std::size_t length = sequenceLength(text[offset]);
        if (length == 0) {
            return {};
        }
        offset += length;
    }
    if (!begin) {
        throw std::out_of_range("utf8_substr: start is past the end");
    }
    return text.substr(*begin, end - *begin);
}

}  // namespace velunar
