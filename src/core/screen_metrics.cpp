/*
 * Tells a tablet by its shorter side in inches: 1080 pixels at 320 dpi give 3.375, so a phone.
 */
#include "core/screen_metrics.h"

#include <algorithm>

#include "engine/bridge/platform.h"
#include "engine/scene/stage.h"

namespace velunar {
using namespace engine;

bool ScreenSizeManager::isTablet() {
    constexpr float kWidestPhoneInches = 4;
    const Size size = visibleSize();
    return std::min(size.width, size.height) / static_cast<float>(deviceInfo().dpi) > kWidestPhoneInches;
}

}  // namespace velunar
