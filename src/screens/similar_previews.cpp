/*
 * Fills a layout with a heading and rows of tiles for similar titles. Like a season's page, it is
 * built downwards from zero and then lifted by its height.
 */
#include "screens/serial_preview.h"
#include "screens/tile_columns.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

void NodeUtils::showSimilarPreviews(Layout* layout, std::vector<PreviewInfo> previews, float rowGap) {
    layout->removeAllChildren();
    const Label* heading =
        addAt(*layout, regularLabel("Возможно, вам понравится:", units(text_size::kBody), palette::kText),
              anchor::kTopLeft, {});

    // The block hangs down from its origin until its height is known.
    const TileColumns columns = TileColumns::forDevice();
    const float tileWidth = columns.tileWidth(layout->width());
    float rowTop = -heading->height() - rowGap;
    float height = 0;
    int column = 0;
    for (PreviewInfo& preview : previews) {
        SerialPreview* tile =
            addAt(*layout, SerialPreview::create(tileWidth, std::move(preview)), anchor::kTopLeft,
                  {static_cast<float>(column) * (tileWidth + columns.spacing), rowTop});
        tile->replace_scene = true;
        // The lower edge of the latest tile. With rowTop at -50 and a tile 200 high it is 250.
        // Tiles are equally high, so the last one decides. Without titles the height stays 0, and
        // stackContent then reserves no room.
        height = tile->height() - rowTop;
        if (++column == columns.count) {
            column = 0;
            rowTop -= tile->height() + rowGap;
        }
    }

    layout->setContentSize({layout->width(), height});
    for (Node* child : layout->children()) {
        child->setY(child->y() + height);
    }
}

}  // namespace velunar
