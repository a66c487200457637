/*
 * Shows a scrolling list of phrases while keeping just the rows near the view. The loaded rows
 * form an unbroken run of indices, from topIndex_ at the front of rows_ to bottomIndex() at the
 * back, and older rows lie higher in the inner container. The constructor builds the newest rows
 * and jumps to the bottom; from then on each scroll event goes to followScrolling, which extends
 * the run at one end and trims it at the other. rows_ and topIndex_ must change together, or the
 * indices no longer fit the rows.
 */
#include "player/phrase_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr Color4B kVeil{kBlack, 150};
constexpr int kEarlierRowsAtFirst = 10;
constexpr int kRowZ = 1;

/// Room for hundreds of rows, in points. The view's height limit keeps the empty part out of reach.
constexpr float kContainerHeight = 100500;
constexpr float kRoundingSlack = 0.001F;

// Shares of the screen's height.
constexpr float kGapShare = 0.05F;
constexpr float kSlideBandShare = 0.12F;

/// How far a row has slid when it leaves the view, as a share of its width.
constexpr float kSlideShare = 0.8F;

}  // namespace

PhraseList::PhraseList(const Measures& measures, int newestIndex, RowFactory createRow)
    : ColorLayer(kVeil),
      createRow_(std::move(createRow)),
      view_(NodeUtils::createScrollView(Axis::Vertical, {measures.rowWidth, measures.size.height},
                                        {measures.rowWidth, kContainerHeight}, false)),
      newestIndex_(newestIndex),
      topIndex_(newestIndex + 1),
      gap_(visibleSize().height * kGapShare) {
    setContentSize(measures.size);
    setBlend(Blend::Premultiplied);
    addFirstRows(measures.hangingHeight);
    addAt(*this, view_, anchor::kBottom, {width() / 2, 0});
    view_->jumpToBottom();
    // Connected last, so the first jump to the bottom is not taken for the user's scrolling.
    view_->addEventListener([this](ScrollView*, ScrollView::Event) { followScrolling(); });
}

void PhraseList::addFirstRows(float hangingHeight) {
    // topIndex_ starts one past the newest line. For a newest index of 25 the loop stops at 15 and
    // leaves 11 rows; for 3 it stops at 0 and leaves 4.
    while (topIndex_ > std::max(newestIndex_ - kEarlierRowsAtFirst, 0)) {
        addOlderRow();
        logLine("y_offset = %f", loadedTop());
    }
    // A short list is lifted as a whole: if it reaches 400 and should hang from 600, each row
    // moves up by 200. The height limit set by addOlderRow would be too low for that, so it is
    // lifted too.
    if (const float lift = hangingHeight - loadedTop(); lift > 0) {
        for (Node* const row : rows_) {
            row->setY(row->y() + lift);
        }
        view_->setContentHeightLimit(std::nullopt);
        view_->setInnerSize({view_->width(), hangingHeight + kRoundingSlack});
    }
}

Node* PhraseList::addRow(int index) {
    Node* const row = addAt(*view_, createRow_(index), anchor::kBottomLeft, {}, kRowZ);
    row->setName(std::to_string(index));
    return row;
}

void PhraseList::addOlderRow() {
    Node* const row = addRow(--topIndex_);
    // The index was lowered already, but the row is not yet in rows_, so loadedTop() still
    // measures from the former top. With a gap of 36, a first row 100 high stands at 36 and the
    // next at 36 + 136 = 172.
    row->setY(loadedTop());
    rows_.emplace_front(row);
    // Only grows, so dropping rows and building them again does not shorten the way the user can
    // scroll.
    contentHeight_ = std::max(contentHeight_, loadedTop());
    view_->setContentHeightLimit(contentHeight_);
}

void PhraseList::addNewerRow() {
    Node* const row = addRow(bottomIndex() + 1);
    row->setY(loadedBottom() - row->height());
    rows_.emplace_back(row);
}

void PhraseList::dropOldestRow() {
    rows_.front()->removeFromParent();
    rows_.pop_front();
    ++topIndex_;
}

void PhraseList::dropNewestRow() {
    rows_.back()->removeFromParent();
    rows_.pop_back();
}

/// Builds one row at most, when the loaded ones end within half a view, and drops those a whole view away.
void PhraseList::followScrolling() {
    const float viewHeight = view_->height();
    // The inner container moves down as the view moves up: at y = -300 a view 600 high shows 300
    // to 900. Older rows are then built while the loaded ones end below 1200, and newer ones are
    // dropped at -300 or lower.
    const float viewBottom = -view_->innerContainer().y();
    const float viewTop = viewBottom + viewHeight;

    if (loadedTop() < viewTop + viewHeight / 2) {
        if (topIndex_ > 0) {
            addOlderRow();
        }
        // One row stays in any case, because loadedBottom() reads the last one. Dropping at a
        // whole view's distance but building at half keeps a row from being built and dropped in
        // turn at the same spot.
        while (rows_.size() > 1 && loadedBottom() <= viewBottom - viewHeight) {
            dropNewestRow();
        }
    } else if (loadedBottom() > viewBottom - viewHeight / 2) {
        if (bottomIndex() < newestIndex_) {
            addNewerRow();
        }
        while (rows_.size() > 1 && loadedTop() >= viewTop + viewHeight) {
            dropOldestRow();
        }
    }
    slideOutTopRows(viewTop);
}

void PhraseList::slideOutTopRows(float viewTop) {
    const float band = visibleSize().height * kSlideBandShare;
    for (Node* const row : rows_) {
        // Depth is 0 up to the lower edge of the band and 1 where the row's bottom reaches the top
        // of the view. In a band of 120 below 900, a row at 840 has depth 0.5 and slides by 0.8 *
        // 0.25, a fifth of the width. Clamping at 0 brings a row back to the left edge when it
        // leaves the band.
        const float depth = std::max(0.0F, (row->y() - (viewTop - band)) / band);
        if (depth <= 1) {
            row->setX(kSlideShare * view_->width() * depth * depth);
        }
    }
}

float PhraseList::loadedTop() const {
    return gap_ + (rows_.empty() ? 0 : rows_.front()->y() + rows_.front()->height());
}

float PhraseList::loadedBottom() const {
    return rows_.back()->y() - gap_;
}

}  // namespace velunar
