#pragma once

#include "engine/scene/node.h"
#include "engine/scene/render_texture.h"

namespace bench {

/// Opens a phone-sized window if there is none, off screen unless VELUNAR_BENCH_WINDOW is "x11", and puts a
/// new, empty scene on stage.
engine::Node& emptyScene();

/// A target that frames go into in place of the screen, 80 times smaller, which leaves out the cost of
/// rasterising. Like the screen, it leaves out a picture that is being made again until it is back.
engine::RefPtr<engine::RenderTexture> screenStandIn();

}  // namespace bench
