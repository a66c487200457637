/*
 * Checks a scroll view that places tiles in a grid, builds queued ones little by little and asks
 * for more when pulled past its end. Factories queued by queueTiles() wait until scrolling brings
 * their row within one view of what is visible, while insertions and removals lay the tiles out
 * again. loadMoreCallback, isAllLoaded and finishDownloading() govern the loading strip at the
 * bottom.
 */
#include "ui/dynamic_loading_scroll_view.h"

#include "support/engine_test.h"
#include "ui/layout_unit.h"
#include "ui/loaders.h"

namespace test {
using namespace engine;
using namespace velunar;

namespace {

/// Two columns in a view 500 points high, with rows every 100 points.
class LazyGridTest : public EngineTest {
protected:
    LazyGridTest() : EngineTest(kPhone) {
        grid->setContentSize({600, 500});
        grid->setBounceEnabled(true);
    }

    static Node* createTile(int tag, Vec2 anchor = anchor::kCenter) {
        Node* tile = Layout::create({200, 80});
        tile->setAnchor(anchor);
        tile->setTag(tag);
        return tile;
    }

    void queueTiles(int count) {
        for (int tag = 0; tag < count; ++tag) {
            // The factory is handed over together with its tag, so the grid can answer for a tile
            // that has not been built.
            grid->addChildWithAutoPoisitionWithDelay({[tag] { return createTile(tag); }, tag});
        }
    }

    int builtCount() const { return static_cast<int>(grid->children().size()); }
    Vec2 cornerOf(int tag) const { return grid->childByTag(tag)->worldBox().origin; }

    /// Holds the grid that far past its end, and lets go.
    void pullPastEnd(float distance) {
        touchDown({300, 200});
        grid->innerContainer().setY(distance);
        touchUp();
    }

    // The gaps are 10 across and 20 down: with tiles of 200 by 80 the columns start at 10 and 10 +
    // 200 + 10 = 220, and a row takes 80 + 20 = 100.
    DynamicLoadingScrollView* grid = scene().addChild(DynamicLoadingScrollView::create(2, 10, 20));
};

TEST_F(LazyGridTest, TilesFillRowsFromTheTopWhateverTheirAnchor) {
    grid->bottomInset = 7;
    for (int tag = 0; tag < 13; ++tag) {
        grid->addChildWithAutoPoisition(createTile(tag, tag % 3 == 0 ? anchor::kTopLeft : anchor::kCenter));
    }
    EXPECT_THAT(cornerOf(0), IsNear({10, 400}));
    EXPECT_THAT(cornerOf(1), IsNear({220, 400}));
    EXPECT_THAT(cornerOf(2), IsNear({10, 300}));
    grid->jumpToBottom();
    EXPECT_THAT(cornerOf(12), IsNear({10, 20 + 7}));
}

TEST_F(LazyGridTest, BuildsAViewAheadAndThenOneTileToAFrame) {
    queueTiles(100);
    advance(1);
    // The tenth row ends exactly one view below the view, so the eleventh is begun.
    EXPECT_EQ(builtCount(), 21);
    EXPECT_TRUE(grid->isChildWithTagExistOrInStack(0));
    EXPECT_TRUE(grid->isChildWithTagExistOrInStack(99));
    EXPECT_FALSE(grid->isChildWithTagExistOrInStack(100));

    grid->jumpToBottom();
    const Vec2 seen = cornerOf(20);
    for (int built = 22; built < 30; ++built) {
        runFrame();
        EXPECT_EQ(builtCount(), built);
    }
    advance(1);
    // Eleven rows were begun before the jump. Five more reach one view ahead, and 16 × 2 = 32
    // tiles plus the first of the next row make 33.
    EXPECT_EQ(builtCount(), 33);
    EXPECT_EQ(grid->children().back()->tag(), 32);
    EXPECT_THAT(cornerOf(20), IsNear(seen));
}

TEST_F(LazyGridTest, HidesWhatLiesBeyondTheMargin) {
    const float margin = units(24.9999);
    Node* tile = grid->addChild(createTile(0, anchor::kBottomLeft));
    // A tile is hidden once it lies wholly beyond the margin: above when its bottom edge passes
    // 500 + margin, below when its top edge, at y + 80, passes −margin.
    for (const auto& [y, isVisible] : {std::pair{500 + margin - 0.01F, true},
                                       {500 + margin + 0.01F, false},
                                       {-80 - margin + 0.01F, true},
                                       {-80 - margin - 0.01F, false}}) {
        tile->setY(y);
        runFrame();
        EXPECT_EQ(tile->isVisible(), isVisible) << y;
    }
}

TEST_F(LazyGridTest, InsertingAndRemovingLaysOutAgainAndKeepsTheScrollPosition) {
    queueTiles(20);
    grid->scrollChildren(0, 200);
    const Vec2 firstCell = cornerOf(0);

    grid->addChildWithAutoPoisitionAsFirst(createTile(50));
    grid->addChildWithAutoPoisitionAfterNode(grid->childByTag(0), createTile(51));
    grid->addChildWithAutoPoisitionAfterNode(nullptr, createTile(52));
    // The order is now 50, 0, 51, 1 and so on, with 52 at the end. Tile 51 opens the second row,
    // 100 lower, and 52, the 23rd, opens the twelfth, 1100 lower.
    EXPECT_THAT(cornerOf(50), IsNear(firstCell));
    EXPECT_THAT(cornerOf(51), IsNear(firstCell - Vec2{0, 100}));
    EXPECT_THAT(cornerOf(52), IsNear(firstCell - Vec2{0, 1100}));

    // No tile has the tag 77, and it is passed over.
    grid->removeChildrenWithAutoPosition({50, 0, 77});
    grid->removeChildWithAutoPosition(grid->childByTag(51));
    EXPECT_EQ(builtCount(), 20);
    EXPECT_THAT(cornerOf(1), IsNear(firstCell));
}

TEST_F(LazyGridTest, APullPastAFifthOfTheViewLoadsOnceAndFinishingClosesTheStrip) {
    queueTiles(20);
    int loads = 0;
    grid->loadMoreCallback = [&](DynamicLoadingScrollView*) { ++loads; };

    // The limit is a fifth of 500: a pull of exactly 100 does not load and one of 101 does. Longer
    // pulls are ignored too while everything is loaded or a load is still running.
    pullPastEnd(100);
    grid->isAllLoaded = true;
    pullPastEnd(150);
    EXPECT_EQ(loads, 0);

    grid->isAllLoaded = false;
    pullPastEnd(101);
    pullPastEnd(150);
    advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(find<ZudedeVuvorodLoader>()->worldBox().center(), IsNear({300, 50}));
    // The loader's strip is 100 high and lifts the last row from 20 to 120; after
    // finishDownloading() it closes gradually, not at once.
    EXPECT_THAT(cornerOf(18), IsNear({10, 120}));

    grid->finishDownloading();
    EXPECT_THAT(cornerOf(18), IsNear({10, 120}));
    advance(0.5);
    EXPECT_THAT(cornerOf(18), IsNear({10, 20}));
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());

    drag({300, 20}, {300, 480});
    EXPECT_EQ(loads, 2);
}

TEST_F(LazyGridTest, AResetDropsTheWaitingTilesAndTheLoaderAndStartsAtTheTop) {
    queueTiles(100);
    grid->initDownload();
    grid->resetAndRemoveAllChildren();
    grid->setInnerSize(grid->contentSize());
    queueTiles(1);
    advance(0.5);

    // Just the tile queued after the reset may remain; the hundred from before it must not turn up
    // later.
    EXPECT_EQ(builtCount(), 1);
    EXPECT_THAT(cornerOf(0), IsNear({10, 400}));
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());
}

}  // namespace
}  // namespace test
