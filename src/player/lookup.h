#pragma once

#include <optional>
#include <span>

#include "catalogue/records.h"

namespace velunar {

/// The index of the line that covers that moment, from its start to just before its finish. The lines may be
/// in any order; of several, the last in the list wins.
std::optional<int> findLineAt(std::span<const SubtitleInfo> lines, float seconds);

/// The line that covers that moment, or else the one that started last before it: the newest phrase that the
/// user has come to. None before the first line.
std::optional<int> findLatestLine(std::span<const SubtitleInfo> lines, float seconds);

/// False without lines.
bool isPastLastLine(std::span<const SubtitleInfo> lines, float seconds);

/// The first episode with these numbers, or null.
SerialSeasonEpisodeInfo* findEpisodeIn(SerialInfo& serial, int season, int episode);

}  // namespace velunar
