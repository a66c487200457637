#include "stage_setup.h"

#include <cstdlib>

#include "engine/graphics/window.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"

namespace bench {
using namespace engine;

Node& emptyScene() {
    Stage& stage = Stage::get();
    if (!stage.window()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        stage.setWindow(Window::open("benchmark"));
    }
    stage.setScene(Layer::create());
    stage.update();
    return *stage.runningScene();
}

}  // namespace bench
