#pragma once

#include "engine/scene/node.h"

namespace bench {

/// Opens a phone-sized window off screen if there is none, and puts a new, empty scene on stage.
engine::Node& emptyScene();

}  // namespace bench
