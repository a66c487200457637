#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/font.h"

namespace engine {

/// One line of a text: its bytes from `begin` up to `end`, without the break that ends it.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
};

/// What of `text` a font can be given: valid UTF-8 of bounded length, with "\n" as the only control
/// character.
std::string drawableText(std::string_view text);

/// Splits drawable `text` at its line feeds and, if `maxWidth` is positive, wherever else it must to stay
/// within that: between words, or inside a word that is too long by itself. There is always one line or more.
std::vector<TextLine> breakIntoLines(std::string_view text, Font& font, float maxWidth);

}  // namespace engine
