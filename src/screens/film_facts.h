#pragma once

#include <string>

#include "catalogue/records.h"
#include "engine/scene/node.h"

namespace velunar {

/// Adds a table of a film's difficulty, accent, year, country, genres, duration and rating to `block`.
/// The rows share the room between `top` and the block's lower edge.
void addFilmFacts(engine::Node& block, const PreviewInfo& title, const FullInfo& record, float top);

/// In hours and minutes, as in "1 час 30 минут". Empty for less than a minute.
std::string durationText(int seconds);

}  // namespace velunar
