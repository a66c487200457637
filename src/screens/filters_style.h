#pragma once

#include "engine/base/color.h"

// What the files of the filters popup share. Measures are in layout units.
namespace velunar::filters_style {

inline constexpr double kMargin = 16.6666 * 1.2;
inline constexpr double kRowHeight = 49.9998 * 1.2;

inline constexpr engine::Color3B kDarkText{48, 61, 72};
inline constexpr engine::Color3B kLightGrey{234, 238, 241};

}  // namespace velunar::filters_style
