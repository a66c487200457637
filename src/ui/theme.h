#pragma once

#include "engine/base/color.h"

// What gives all screens one look. A colour that only one screen uses is named there.
namespace velunar {

inline constexpr char kRegularFont[] = "fonts/Roboto-Regular.ttf";
inline constexpr char kBoldFont[] = "fonts/Roboto-Bold.ttf";

/// The usual text sizes, in layout units.
namespace text_size {
inline constexpr double kSmall = 19.99992;
inline constexpr double kBody = 24.9999;
inline constexpr double kTitle = 29.16655;
inline constexpr double kHeading = 33.3332;
}  // namespace text_size

namespace palette {
inline constexpr engine::Color3B kBackground{48, 61, 72};
inline constexpr engine::Color3B kPanel{75, 94, 109};
inline constexpr engine::Color3B kText{232, 237, 241};
inline constexpr engine::Color3B kHint{171, 186, 197};
inline constexpr engine::Color3B kIcon{144, 162, 176};
inline constexpr engine::Color3B kAccent{0, 195, 116};
inline constexpr engine::Color3B kButton{113, 178, 111};
}  // namespace palette

}  // namespace velunar
