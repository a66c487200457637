#pragma once

#include "ui/elements.h"

// What the parts of the series pages have in common.
namespace velunar::series_look {

/// Of a watched mark, the chosen season and a play sign.
inline constexpr engine::Color3B kGreen{28, 183, 111};

/// Text that stands back behind a title.
inline engine::Label* detailLabel(std::string text) {
    constexpr double kSize = 20.83325;  // layout units
    constexpr engine::Color3B kColor{174, 186, 195};
    return regularLabel(std::move(text), units(kSize), kColor);
}

}  // namespace velunar::series_look
