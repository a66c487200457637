#pragma once

#include "engine/scene/draw_node.h"

namespace velunar {

/// As many dots, `pitch` points apart, as fit into `length`; none for a pitch that is not positive.
engine::DrawNode* createDottedLine(float length, float pitch, engine::Color4B color);

}  // namespace velunar
