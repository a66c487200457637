#include "ui/layout_unit.h"

#include "core/screen_metrics.h"
#include "engine/scene/stage.h"

namespace velunar {
using namespace engine;
namespace {

/// How many units span the width of the screen.
struct DesignWidth {
    float landscape;
    float portrait;
};

constexpr DesignWidth kPhoneWidth{1096, 640};
constexpr DesignWidth kTabletWidth{1024, 768};
constexpr double kTabletFactor = 0.725;

/// On a screen that is wider still, the unit follows the height, or nothing would fit below the top panel.
constexpr double kWidestAspect = 1.8;

}  // namespace

float units(double count) {
    const Size screen = visibleSize();
    const bool isTablet = ScreenSizeManager::isTablet();
    const DesignWidth design = isTablet ? kTabletWidth : kPhoneWidth;
    const double unit = screen.width / (screen.width > screen.height ? design.landscape : design.portrait);
    const double aspect = screen.width / screen.height;
    const double narrowing = aspect > kWidestAspect ? kWidestAspect / aspect : 1;
    return static_cast<float>(unit * (isTablet ? kTabletFactor : 1) * count * narrowing);
}

}  // namespace velunar
