#pragma once

#include <algorithm>
#include <string>

namespace velunar {

/// Unlike `std::tolower` it knows no locale, and leaves the bytes of UTF-8 sequences alone.
template <typename Character>
constexpr Character toLowerAscii(Character character) {
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

/// `text` with its English capitals in lower case.
inline std::string lowerCased(std::string text) {
    std::ranges::transform(text, text.begin(), toLowerAscii<char>);
    return text;
}

}  // namespace velunar
