#pragma once

#include <optional>
#include <span>

#include "catalogue/records.h"

namespace velunar {

/// The index of the line that covers that moment, from its start to just before its finish. The lines may be
/// in any order; of several, the last in the list wins.
std::optional<int> findLineAt(std::span<const SubtitleInfo> lines, float seconds);

/// False without lines.
bool isPastLastLine(std::span<const SubtitleInfo> lines, float seconds);

/// The first episode with these numbers, or null.
SerialSeasonEpisodeInfo* findEpisodeIn(SerialInfo& serial, int season, int episode);

}  // namespace velunar
