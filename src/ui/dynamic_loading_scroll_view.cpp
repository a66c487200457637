/*
 * Lays tiles out in a grid that grows downwards, with y counted up from the container's bottom, so
 * growing the container means lifting what is already placed. `filledHeight` and `column` are the
 * cursor for the next tile: adding a tile at the end advances it, while inserting or removing one
 * resets it and lays all tiles out again. Pending tiles wait as functions until `update` finds the
 * last placed tile near enough. A pull past the end starts a load through `loadMoreCallback`, and
 * `isLoading` blocks another until `finishDownloading` is called.
 */
#include "ui/dynamic_loading_scroll_view.h"

#include <algorithm>

#include "ui/layout_unit.h"
#include "ui/loaders.h"

namespace velunar {
using namespace engine;

namespace {

constexpr double kVisibilityMargin = 24.9999;  // layout units
constexpr float kPullStripsPerView = 5;
constexpr double kStripClosingSeconds = 0.3;
constexpr int kLoaderZ = 1;

float worldBottomOf(const Node& node) {
    return node.toWorld({}).y;
}

void moveUp(const auto& nodes, float distance) {
    for (Node* node : nodes) {
        node->setY(node->y() + distance);
    }
}

}  // namespace

DynamicLoadingScrollView* DynamicLoadingScrollView::create(int columns, float horizontalSpacing,
                                                           float verticalSpacing) {
    auto* view = make<DynamicLoadingScrollView>();
    view->initUI(columns, horizontalSpacing, verticalSpacing);
    return view;
}

DynamicLoadingScrollView::DynamicLoadingScrollView() : visibilityMargin(units(kVisibilityMargin)) {}

void DynamicLoadingScrollView::initUI(int columnCount, float columnSpacing, float rowSpacing) {
    columns = columnCount;
    horizontalSpacing = columnSpacing;
    verticalSpacing = rowSpacing;
}

void DynamicLoadingScrollView::addChildWithAutoPoisitionWithDelay(PendingChild child) {
    if (isNeedAppendNodes()) {
        addChildWithAutoPoisition(child.first());
    } else {
        pendingChildren.push_back(std::move(child));
    }
}

void DynamicLoadingScrollView::addChildWithAutoPoisition(Node* child) {
    if (child) {
        placedChildren.push_back(addChild(child));
        // The tile must already be in `placedChildren`, because growing the container lifts the
        // tiles of that list only.
        updateChildPosition(child);
    }
}

void DynamicLoadingScrollView::addChildWithAutoPoisitionAsFirst(Node* child) {
    insertTile(placedChildren.begin(), child);
}

void DynamicLoadingScrollView::addChildWithAutoPoisitionAfterNode(Node* after, Node* child) {
    const auto found = std::ranges::find(placedChildren, after);
    insertTile(found == placedChildren.end() ? found : std::next(found), child);
}

void DynamicLoadingScrollView::insertTile(Tiles::const_iterator place, Node* child) {
    if (child) {
        placedChildren.insert(place, child);
        addChild(child);
        repositionChildren();
    }
}

void DynamicLoadingScrollView::removeChildWithAutoPosition(Node* child) {
    std::erase(placedChildren, child);
    removeChild(child);
    repositionChildren();
}

void DynamicLoadingScrollView::removeChildrenWithAutoPosition(const std::vector<int>& tags) {
    for (Node* tile : std::exchange(placedChildren, {})) {
        if (std::ranges::find(tags, tile->tag()) == tags.end()) {
            placedChildren.push_back(tile);
        } else {
            removeChild(tile);
        }
    }
    repositionChildren();
}

void DynamicLoadingScrollView::resetAndRemoveAllChildren() {
    removeLoaderIfNeed();
    filledHeight = 0;
    column = 0;
    isAllLoaded = false;
    placedChildren.clear();
    pendingChildren.clear();
    removeAllChildren();
}

bool DynamicLoadingScrollView::isNeedAppendNodes() const {
    // With the view 800 high and its bottom at 0, a last tile whose bottom is at -700 asks for
    // more, and one at -900 does not.
    return placedChildren.empty() || worldBottomOf(*this) - worldBottomOf(*placedChildren.back()) <= height();
}

bool DynamicLoadingScrollView::isChildWithTagExistOrInStack(int tag) const {
    return childByTag(tag) ||
           std::ranges::find(pendingChildren, tag, &PendingChild::second) != pendingChildren.end();
}

void DynamicLoadingScrollView::updateChildPosition(Node* child) {
    const Size size = child->contentSize();
    if (column == 0) {
        filledHeight += size.height + verticalSpacing;
    }
    // With a spacing of 10 and tiles 100 wide, the columns start at 10, 120 and 230.
    const Vec2 corner{horizontalSpacing + (size.width + horizontalSpacing) * static_cast<float>(column),
                      innerSize().height - filledHeight};
    child->setPosition(corner + size.at(child->anchor()));
    column = column + 1 < columns ? column + 1 : 0;

    if (filledHeight + bottomInset > innerSize().height) {
        // In a container 300 high, rows that fill 340 with a spacing of 10 and no inset put the
        // new tile's corner at -40. The container becomes 350 high, and the lift of 50 brings the
        // corner to 10.
        moveUp(placedChildren, heightForRows() - innerSize().height);
        setInnerSize({innerSize().width, heightForRows()});
    }
}

void DynamicLoadingScrollView::repositionChildren() {
    const float innerTop = innerContainer().y() + innerSize().height;
    filledHeight = 0;
    column = 0;
    setInnerSize(contentSize());
    for (Node* tile : placedChildren) {
        updateChildPosition(tile);
    }
    // A container 1000 high at y -300 has its top at 700; if the new layout is 800 high, it goes
    // to -100 and the top stays. The cap at 0 keeps a shorter grid from leaving a gap below.
    innerContainer().setY(std::min(innerTop - innerSize().height, 0.0F));
}

void DynamicLoadingScrollView::update(float seconds) {
    ScrollView::update(seconds);
    updateChildrenVisibility();
}

void DynamicLoadingScrollView::updateChildrenVisibility() {
    if (!pendingChildren.empty() && isNeedAppendNodes()) {
        // The tile leaves the queue before its function runs, so that function may itself change
        // the queue.
        const PendingChild next = std::move(pendingChildren.front());
        pendingChildren.pop_front();
        addChildWithAutoPoisition(next.first());
    }
    hideChildrenOutOfSight();
}

void DynamicLoadingScrollView::hideChildrenOutOfSight() {
    const Rect band{toWorld({0, -visibilityMargin}), {width(), height() + 2 * visibilityMargin}};
    const Transform innerToWorld = innerContainer().toWorldTransform();
    for (Node* child : children()) {
        const Transform childToWorld = innerToWorld * child->toParentTransform();
        const float bottom = childToWorld.origin.y;
        const float top = childToWorld.apply({0, child->height()}).y;
        child->setVisible(bottom <= band.top() && top >= band.bottom());
    }
}

void DynamicLoadingScrollView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    initCallbackIfNeed();
}

void DynamicLoadingScrollView::initCallbackIfNeed() {
    if (innerContainer().y() > height() / kPullStripsPerView && !isLoading && !isAllLoaded) {
        initDownload();
    }
}

void DynamicLoadingScrollView::initDownload() {
    const float stripHeight = height() / kPullStripsPerView;
    isLoading = true;
    if (innerSize().height > height()) {
        resizeAtBottom(innerSize().height + stripHeight);
    }
    showLoaderIfNeed();
    loader->setPosition({width() / 2, stripHeight / 2});
    // Comes last, so that a callback which calls `finishDownloading` at once finds the strip and
    // the loader in place.
    notify(loadMoreCallback, this);
}

void DynamicLoadingScrollView::finishDownloading() {
    const float neededHeight = std::max(heightForRows(), height());
    if (const float excess = innerSize().height - neededHeight; excess > 0) {
        // The strip fills the lowest `excess` points of the container. With an excess of 100 and
        // the container at y -60, the view starts 60 points up, so 40 points of the strip show.
        // This is asked before the resize takes the strip away.
        const bool isStripInView = innerContainer().y() >= -excess;
        resizeAtBottom(neededHeight);
        if (isStripInView) {
            // Starts the view as if the strip were still open, and then scrolls it shut instead of
            // letting it vanish at once.
            innerContainer().setY(excess);
            scrollToBottom(kStripClosingSeconds);
        }
    }
    isLoading = false;
    removeLoaderIfNeed();
}

/// Adds or takes away space below the last row, without moving what the user sees.
void DynamicLoadingScrollView::resizeAtBottom(float innerHeight) {
    moveUp(children(), innerHeight - innerSize().height);
    setInnerSize({width(), innerHeight});
}

void DynamicLoadingScrollView::showLoaderIfNeed() {
    if (!loader) {
        loader = ZudedeVuvorodLoader::create();
        loader->setPosition(contentSize().center());
        addFixedChild(loader, kLoaderZ);
    }
}

void DynamicLoadingScrollView::removeLoaderIfNeed() {
    removeChild(std::exchange(loader, nullptr));
}

}  // namespace velunar
