#pragma once

#include <functional>
#include <vector>

#include "catalogue/records.h"
#include "ui/dynamic_loading_scroll_view.h"

namespace velunar {

class SerialPreview;

/// The tiles of a list of titles, built as the user scrolls towards them.
class TitleGrid : public DynamicLoadingScrollView {
public:
    using TileSetup = std::function<void(SerialPreview& tile)>;

    /// Fills `area`, the lower part of a screen, but for the safe-area insets.
    static TitleGrid* create(engine::Size area) { return engine::make<TitleGrid>(area); }

    explicit TitleGrid(engine::Size area);

    /// Replaces the tiles and goes back to the top. `setUp`, which may be empty, gets each new tile.
    void show(std::vector<PreviewInfo> titles, TileSetup setUp = {});
    void clear() { show({}); }

private:
    engine::Node* createTile(const PreviewInfo& title) const;

    float tileWidth_ = 0;
    std::vector<PreviewInfo> titles_;
    TileSetup setUp_;
};

}  // namespace velunar
