#pragma once

#include "engine/scene/node.h"

// The small signs that tell of a title at a glance, on its tile and on its page.
namespace velunar {

inline constexpr char kRatingStar[] = "ZudedeVuvorodVelunar/preview_res/rating_star.png";
inline constexpr engine::Color3B kUnlitMarkColor{214, 214, 214};

inline constexpr int kEasyDifficulty = 1;
inline constexpr int kMediumDifficulty = 2;
inline constexpr int kHardDifficulty = 3;

/// From this age limit on, it is worth showing.
inline constexpr int kLowestShownAgeLimit = 16;

/// Three bars, of which as many are lit as the difficulty says. The measures are whole points, which keeps
/// the edges sharp. Anchored at the lower-left corner.
engine::Node* createDifficultyBars(int difficulty, int height, int gap);

/// The path of the picture; null for an accent that has no flag.
const char* accentFlag(int accent);

}  // namespace velunar
