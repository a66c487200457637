#pragma once

#include <string>

#include "catalogue/records.h"
#include "engine/scene/node.h"

// What the parts of the player have in common.
namespace velunar {

inline constexpr engine::Color3B kRussianLineColor{243, 206, 97};
inline constexpr engine::Color3B kSheetColor{234, 238, 241};
inline constexpr engine::Color3B kSheetTextColor{48, 61, 72};

/// Like `units`, for the player's controls, which are a fifth larger than those of the other screens.
float largeUnits(double count);

/// The two halves of a rounded sheet: a dark header over a light body.
struct Sheet {
    engine::Node* header;
    engine::Node* body;
};

/// Fills `panel` with a sheet.
Sheet addSheet(engine::Node& panel, float headerHeight);

/// "Сезон 2, Серия 5"
std::string episodeNumbersText(const SerialSeasonEpisodeInfo& episode);

}  // namespace velunar
