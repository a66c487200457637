#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with every invalid sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);

constexpr bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The offset of the code point after the one at `offset`; at most the text's size.
std::size_t nextCodePoint(std::string_view text, std::size_t offset);

/// The offset of the code point before the one at `offset`; at least 0.
std::size_t previousCodePoint(std::string_view text, std::size_t offset);

}  // namespace engine
