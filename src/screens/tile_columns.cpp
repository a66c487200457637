/*
 * Picks the number of columns and their spacing by device, and derives the tile width from them.
 */
#include "screens/tile_columns.h"

#include "core/screen_metrics.h"
#include "ui/layout_unit.h"

namespace velunar {

namespace {

constexpr int kTabletColumns = 4;
constexpr int kPhoneColumns = 3;

// In layout units.
constexpr double kTabletSpacing = 24.9999;
constexpr double kPhoneSpacing = 54.16645;

}  // namespace

TileColumns TileColumns::forDevice() {
    if (ScreenSizeManager::isTablet() || ScreenSizeManager::isIPhoneX()) {
        return {kTabletColumns, units(kTabletSpacing)};
    }
    return {kPhoneColumns, units(kPhoneSpacing)};
}

float TileColumns::tileWidth(float rowWidth) const {
    // N tiles have N - 1 gaps, so one more gap makes N equal shares. A row of 380 with four
    // columns and a spacing of 20 gives 400 / 4 - 20 = 80.
    return (rowWidth + spacing) / static_cast<float>(count) - spacing;
}

}  // namespace velunar
