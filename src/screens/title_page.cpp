/*
 * Loads the full record of one title and hands it to the derived page, which builds its content in
 * `showContent`. `init` copies the manager's current preview, so the page keeps its own title
 * whatever is opened later, and then asks for the record. A failed request leads to a notice whose
 * button starts the request again. Before the page moves on to the player or to another page, the
 * preview and record shared through the manager are brought back to this title.
 */
#include "screens/title_page.h"

#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "core/screen_metrics.h"
#include "engine/widgets/scroll_view.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

// Whole rows of tiles on either kind of device.
constexpr int kSimilarOnPhone = 9;
constexpr int kSimilarOnTablet = 8;

}  // namespace

/// Being alive is not enough: a page outlives its place in the stack at least to the end of the frame.
template <typename Handler>
auto TitlePage::whileStacked(Handler handler) {
    // The parent is looked up when the reply comes, not when the request is made. Taking any
    // number of arguments lets one wrapper serve both the reply with a record and the failure
    // without one.
    return whileAlive(this, [this, handler = std::move(handler)](auto... reply) {
        if (parent()) {
            handler(std::move(reply)...);
        }
    });
}

bool TitlePage::init() {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    preview_ = VelunarApiManager::getInstance()->current_preview;
    createTopPanelWithBackActionAndLikeAndSearch(preview_.title_en, preview_.movie_id, preview_.is_favorite,
                                                 [this] { onSearch(); });
    startDownload();
    return true;
}

void TitlePage::startDownload() {
    // Shown before the request, so that even a reply that came at once would find the loader to
    // remove.
    showLoader();
    VelunarApiManager::getInstance()->requestFullInfo(preview_.slug, true,
                                                      whileStacked([this](FullInfo info) {
                                                          removeLoader();
                                                          acceptRecord(std::move(info));
                                                      }),
                                                      whileStacked([this] {
                                                          removeLoader();
                                                          showDisconnect();
                                                      }));
}

void TitlePage::showDisconnect() {
    showNoConnection([this] { startDownload(); });
}

void TitlePage::acceptRecord(FullInfo info) {
    // Stored first, because `showContent` gets a reference to the member, which lives as long as
    // the page, and not to the argument.
    record_ = std::move(info);
    // While the page is covered, the current record belongs to the screen above.
    if (SceneManager::getCurrLayer() == this) {
        VelunarApiManager::getInstance()->current_full_info = record_;
    }
    showContent(record_);
}

void TitlePage::makeTitleCurrent() {
    // What is of this title already stays, for it may hold a newer position or mark than the page's copy.
    VelunarApiManager* api = VelunarApiManager::getInstance();
    // The preview and the record are compared separately, since one may have changed without the
    // other.
    if (api->current_preview.movie_id != preview_.movie_id) {
        api->setCurrentPreviewInfo(preview_);
    }
    if (api->current_full_info.info.movie_id != record_.info.movie_id) {
        api->current_full_info = record_;
    }
}

void TitlePage::openPlayer() {
    // Done before the push, so that the new scene finds this title current however early it looks.
    makeTitleCurrent();
    SceneManager::pushScene(SceneType::Player);
}

void TitlePage::replaceWith(SceneType page) {
    makeTitleCurrent();
    SceneManager::replacePushedScene(page);
}

void TitlePage::loadSimilar(Layout& block, const std::function<void(bool isFilled)>& onResized) {
    // `onResized` is copied, as the reference ends with this call, while `block` may stay a
    // reference because it lives as long as the page.
    const auto fill = [&block, onResized](std::vector<PreviewInfo> titles) {
        NodeUtils::showSimilarPreviews(&block, std::move(titles), units(kMargin));
        onResized(true);
    };
    const auto collapse = [&block, onResized] {
        block.removeAllChildren();
        block.setContentSize({});
        onResized(false);
    };
    const int count = ScreenSizeManager::isTablet() ? kSimilarOnTablet : kSimilarOnPhone;
    VelunarApiManager::getInstance()->requestSimilar(preview_.slug, count, whileStacked(fill),
                                                     whileStacked(collapse));
}

ScrollView* TitlePage::addPageView() {
    const Size size{width() - SafeAreaInsetsHelper::getLeft() - SafeAreaInsetsHelper::getRight(),
                    sizeBelowTopPanel().height};
    // The view reaches down to the screen's bottom edge; `fitContent` adds the bottom inset inside
    // the content instead.
    return addAt(*this, ScrollView::create(Axis::Vertical, size), anchor::kBottom, {width() / 2, 0});
}

void TitlePage::fitContent(ScrollView& view, const Node& last) {
    const float formerHeight = view.innerSize().height;
    // Positive if there is room to spare, negative if content hangs below. With an inner height of
    // 1000, `last` ending at 300, a margin of 30 and an inset of 20 it is 250: the height becomes
    // 750, the children move down by 250 and `last` ends at 50.
    const float excess = last.boundingBox().bottom() - units(kMargin) - SafeAreaInsetsHelper::getBottom();
    view.setInnerSize({view.width(), formerHeight - excess});

    // Read back from the view, so that the children move by the change that took place even if the
    // view keeps another height than the one asked for.
    const float growth = view.innerSize().height - formerHeight;
    for (Node* child : view.children()) {
        child->setY(child->y() + growth);
    }
}

}  // namespace velunar
