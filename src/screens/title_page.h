#pragma once

#include <functional>

#include "catalogue/records.h"
#include "core/scene_type.h"
#include "ui/base_scene.h"

namespace engine {
class ScrollView;
}

namespace velunar {

/// What the pages of a title share. A page is about the title that was current when it was made, and is
/// empty until that title's full record has arrived. Once it has left the stack it ignores every reply.
class TitlePage : public VelunarBaseScene {
public:
    /// Around the content and between its blocks, in layout units.
    static constexpr double kMargin = 33.3332;

    bool init() override;

    void startDownload();
    void showDisconnect();

protected:
    /// Called once, when the record has arrived. `info` is the page's own `record()`.
    virtual void showContent(const FullInfo& info) = 0;

    /// Called just before the search screen is shown.
    virtual void onSearch() {}

    const PreviewInfo& preview() const { return preview_; }

    /// Not valid until it has arrived.
    const FullInfo& record() const { return record_; }
    FullInfo& record() { return record_; }

    /// Both hand this page's title on, even if another has been opened since. A series sets the current
    /// episode before it plays.
    void openPlayer();
    void replaceWith(SceneType page);

    /// Fills `block`, a permanent part of the page from `NodeUtils::createSimilarLayout`, or collapses it if
    /// there is nothing to show. `onResized` follows either way, and may capture `this`.
    void loadSimilar(engine::Layout& block, const std::function<void(bool isFilled)>& onResized);

    /// A vertical scroll view that fills the safe area below the top panel.
    engine::ScrollView* addPageView();

    /// Makes the content of `view` end one margin below its child `last`, and keeps it aligned at the top.
    static void fitContent(engine::ScrollView& view, const engine::Node& last);

private:
    template <typename Handler>
    auto whileStacked(Handler handler);

    void acceptRecord(FullInfo info);
    void makeTitleCurrent();

    PreviewInfo preview_;
    FullInfo record_;
};

}  // namespace velunar
