#pragma once

#include <functional>

#include "engine/widgets/layout.h"

namespace velunar {

/// A caption and a numbered button for each season, which scroll sideways if they do not fit. The first is
/// chosen from the start; `onChosen` hears of every change, with seasons counted from 0.
engine::Layout* createSeasonNumbers(int seasonCount, float width, float gap,
                                    const std::function<void(int season)>& onChosen);

}  // namespace velunar
