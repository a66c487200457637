#pragma once

#include <deque>
#include <functional>

#include "engine/scene/layer.h"
#include "engine/widgets/scroll_view.h"

namespace velunar {

/// The veil over a paused video, and on it the phrases so far with the newest at the bottom. Only the rows
/// near the view exist; the others are built as the user scrolls to them.
class PhraseList : public engine::ColorLayer {
public:
    /// Gives the row of the subtitle line with that index.
    using RowFactory = std::function<engine::Node*(int index)>;

    struct Measures {
        engine::Size size;
        float rowWidth = 0;
        /// A list that does not reach this height hangs from it.
        float hangingHeight = 0;
    };

    PhraseList(const Measures& measures, int newestIndex, RowFactory createRow);

private:
    void addFirstRows(float hangingHeight);
    engine::Node* addRow(int index);
    void addOlderRow();
    void addNewerRow();
    void dropOldestRow();
    void dropNewestRow();

    void followScrolling();
    void slideOutTopRows(float viewTop);

    int bottomIndex() const { return topIndex_ + static_cast<int>(rows_.size()) - 1; }

    // The heights in the inner container at which the next row above or below would touch the loaded ones.
    float loadedTop() const;
    float loadedBottom() const;

    RowFactory createRow_;
    engine::ScrollView* view_;
    std::deque<engine::RefPtr<engine::Node>> rows_;  // from the top down
    int newestIndex_;
    int topIndex_;
    float gap_;
    float contentHeight_ = 0;
};

}  // namespace velunar
