#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace velunar {

/// A vertical grid that builds its tiles as the user scrolls towards them, and hides those out of sight.
/// The view places the tiles; a row is as high as its first.
class DynamicLoadingScrollView : public engine::ScrollView {
public:
    /// What builds a tile, and a label for `isChildWithTagExistOrInStack` that the tile itself does not get.
    using PendingChild = std::pair<std::function<engine::Node*()>, int>;

    /// The spacings also lie before the first column and above the first row.
    static DynamicLoadingScrollView* create(int columns = 1, float horizontalSpacing = 0,
                                            float verticalSpacing = 0);

    DynamicLoadingScrollView();

    void initUI(int columns, float horizontalSpacing, float verticalSpacing);

    /// Builds the tile at once if more tiles are needed, and otherwise in its turn, at most one to a frame.
    void addChildWithAutoPoisitionWithDelay(PendingChild child);

    void addChildWithAutoPoisition(engine::Node* child);
    void addChildWithAutoPoisitionAsFirst(engine::Node* child);

    /// At the end if `after` is not one of the tiles.
    void addChildWithAutoPoisitionAfterNode(engine::Node* after, engine::Node* child);

    void removeChildWithAutoPosition(engine::Node* child);
    void removeChildrenWithAutoPosition(const std::vector<int>& tags);

    /// Drops the pending tiles too and clears `isAllLoaded`. The caller sets the inner size back.
    void resetAndRemoveAllChildren();

    /// True until the last tile lies more than the view's height below the view.
    bool isNeedAppendNodes() const;
    bool isChildWithTagExistOrInStack(int tag) const;

    /// Puts the tile into the next cell, and grows the container if it must.
    void updateChildPosition(engine::Node* child);

    /// Lays all tiles out again, keeping the distance scrolled from the top.
    void repositionChildren();

    /// The work of one frame: builds a pending tile if one is needed, then shows or hides each child.
    void updateChildrenVisibility();

    // Pulling the grid past its end by more than a fifth of the view opens a strip with a loader.

    void initCallbackIfNeed();
    void initDownload();
    void finishDownloading();
    void showLoaderIfNeed();
    void removeLoaderIfNeed();

    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override {}

    /// Extra space below the last row, in points.
    float bottomInset = 0;

    /// Switches pulling to load off.
    bool isAllLoaded = false;

    /// Called when a pull starts a load, which `finishDownloading` ends.
    std::function<void(DynamicLoadingScrollView* sender)> loadMoreCallback;

protected:
    void update(float seconds) override;

private:
    using Tiles = std::vector<engine::Node*>;

    void insertTile(Tiles::const_iterator place, engine::Node* child);
    void hideChildrenOutOfSight();
    void resizeAtBottom(float innerHeight);
    float heightForRows() const { return filledHeight + bottomInset + verticalSpacing; }

    int columns = 1;
    float horizontalSpacing = 0;
    float verticalSpacing = 0;
    float filledHeight = 0;  // of the rows begun so far, each with the spacing above it
    int column = 0;          // of the next tile
    bool isLoading = false;
    engine::RefPtr<engine::Node> loader;
    Tiles placedChildren;
    float visibilityMargin;
    std::deque<PendingChild> pendingChildren;
};

}  // namespace velunar
