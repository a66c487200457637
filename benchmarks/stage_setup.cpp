#include "stage_setup.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/allocator.h"
#include "engine/graphics/window.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "ui/extended_render_texture.h"

namespace bench {
using namespace engine;

Node& emptyScene() {
    Stage& stage = Stage::get();
    if (!stage.window()) {
        keepFreedMemory();  // as the application does, whose memory the benches measure
        // The desktop's window is another kind of context, where the driver makes storage otherwise.
        if (const char* kind = std::getenv("VELUNAR_BENCH_WINDOW");
            !kind || std::string_view(kind) != "x11") {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        }
        stage.setWindow(Window::open("benchmark"));
    }
    stage.setScene(Layer::create());
    stage.update();
    return *stage.runningScene();
}

RefPtr<RenderTexture> screenStandIn() {
    constexpr float kShrinking = 80;
    RefPtr<RenderTexture> target =
        velunar::ExtendedRenderTexture::createScaledDown(visibleSize(), kShrinking);
    target->setRedrawnEveryFrame(true);
    return target;
}

}  // namespace bench
