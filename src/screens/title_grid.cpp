/*
 * Shows a list of titles as a scrolling grid. The constructor fixes the column layout, and show
 * swaps the list and queues one builder per title, which calls createTile when the base class asks
 * for it.
 */
#include "screens/title_grid.h"

#include "core/screen_metrics.h"
#include "screens/serial_preview.h"
#include "screens/tile_columns.h"
#include "ui/layout_unit.h"

namespace velunar {
using namespace engine;

namespace {

constexpr double kRowSpacing = 29.16655;  // layout units

}  // namespace

TitleGrid::TitleGrid(Size area) {
    const TileColumns columns = TileColumns::forDevice();
    const float usableWidth = area.width - SafeAreaInsetsHelper::getLeft() - SafeAreaInsetsHelper::getRight();
    // Leaves one spacing free at either side of the row, as wide as the gaps between tiles.
    tileWidth_ = columns.tileWidth(usableWidth - 2 * columns.spacing);

    initUI(columns.count, columns.spacing, units(kRowSpacing));
    bottomInset = SafeAreaInsetsHelper::getBottom();
    isAllLoaded = true;
    setContentSize({usableWidth, area.height});
    setBounceEnabled(true);
    place(anchor::kBottom, area.at(anchor::kBottom));
}

void TitleGrid::show(std::vector<PreviewInfo> titles, TileSetup setUp) {
    stopScrolling();
    resetAndRemoveAllChildren();
    setInnerSize(contentSize());
    isAllLoaded = true;

    // The builders queued below hold references into titles_, so the vector must not change while
    // they wait. That is why the reset comes before the new list is stored.
    titles_ = std::move(titles);
    setUp_ = std::move(setUp);
    for (const PreviewInfo& title : titles_) {
        addChildWithAutoPoisitionWithDelay({[this, &title] { return createTile(title); }, 0});
    }
}

Node* TitleGrid::createTile(const PreviewInfo& title) const {
    SerialPreview* tile = SerialPreview::create(tileWidth_, title);
    if (setUp_) {
        setUp_(*tile);
    }
    return tile;
}

}  // namespace velunar
