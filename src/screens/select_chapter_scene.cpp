#include "screens/select_chapter_scene.h"

#include <algorithm>
#include <cmath>

#include "controller/controller.h"
#include "core/screen_metrics.h"
#include "screens/season_tabs.h"
#include "ui/elements.h"
#include "ui/node_utils.h"
#include "ui/scroll_view_blur.h"

namespace velunar {
using namespace engine;

namespace {

// Shares of the screen.
constexpr float kSpacing = 0.03F;
constexpr Vec2 kTabSize{0.18, 0.08};
constexpr float kColumnWidth = 0.28F;

constexpr float kCoverHeightPerWidth = 200.0F / 987;
constexpr int kSeasonBarZ = 1;
constexpr double kFollowInterval = 0.01;

/// By this much even a short page is taller than the view, in points.
constexpr float kLeastOverhang = 0.001F;

/// The similar titles keep the margins of the grid above them.
float similarWidth(float viewWidth) {
    const float columnWidth = kColumnWidth * viewWidth;
    const float columns = std::trunc(viewWidth / columnWidth);
    const float margin = (viewWidth - columns * columnWidth) / (columns + 1);
    return viewWidth - 2 * margin - SafeAreaInsetsHelper::getLeft() - SafeAreaInsetsHelper::getRight();
}

/// The rate-us popup never opens over this page, but its turn passes all the same.
void passRateUsTurn() {
    VelunarController* controller = VelunarController::getInstance();
    controller->isNeedShowRateUsBaloon();
    controller->setMemberUserReturnedFromViewFlag(false);
    controller->setReturnFromViewFlag(false);
}

}  // namespace

VelunarSelectChapterScene::VelunarSelectChapterScene()
    : spacing_(kSpacing * height()),
      tabSize_{kTabSize.x * width(), kTabSize.y * height()},
      coverHeight_(kCoverHeightPerWidth * width()) {}

void VelunarSelectChapterScene::showSerial(const FullInfo& info) {
    if (const auto count = static_cast<int>(info.serial.seasons.size()); count > 1) {
        const auto onChosen = [this](int season) { showSeason(season); };
        seasonBar_ = addChild(SeasonTabs::create(count, tabSize_, spacing_, onChosen), kSeasonBarZ);
        seasonBar_->setAnchor(anchor::kTopLeft);
    }
    addBlurredView();
    similar_ = addAt(*view_, NodeUtils::createSimilarLayout(similarWidth(width())), anchor::kTopLeft, {});
    showSeason(0);

    followScroll();
    schedule("scroll_update", kFollowInterval, [this] { followScroll(); });
    loadSimilar(*similar_, [this](bool /*isFilled*/) { stackContent(); });
    passRateUsTurn();
}

void VelunarSelectChapterScene::addBlurredView() {
    const auto copyFirstSeason = [this] { return createInnerLayout(seasonAt(0), true); };
    view_ = addChild(ScrollViewBlur::create(copyFirstSeason, topPanel()->childByName<Sprite>(kBlurSpriteName),
                                            topPanel()->height(), getColorBackground().rgb()));
    view_->setContentSize({width(), sizeBelowTopPanel().height + SafeAreaInsetsHelper::getBottom()});
    view_->setBounceEnabled(true);
}

const SerialSeasonInfo& VelunarSelectChapterScene::seasonAt(int index) const {
    static const SerialSeasonInfo kEmptySeason;
    return index < std::ssize(seasons()) ? seasons()[static_cast<std::size_t>(index)] : kEmptySeason;
}

void VelunarSelectChapterScene::showSeason(int index) {
    view_->removeChild(seasonPage_);
    seasonPage_ = addAt(*view_, createInnerLayout(seasonAt(index), false), anchor::kTopLeft, {});
    stackContent();
}

void VelunarSelectChapterScene::stackContent() {
    const float belowSeason = similar_->height() > 0 ? similar_->height() + units(kMargin) : 0;
    const float top = std::max(seasonPage_->height() + belowSeason, view_->height() + kLeastOverhang);
    seasonPage_->setY(top);
    similar_->setPosition({(width() - similar_->width()) / 2, top - seasonPage_->height()});
    view_->setInnerSize({width(), top});
    view_->setBlurTexCoords();
}

void VelunarSelectChapterScene::followScroll() {
    const float scrolled = view_->innerSize().height - view_->height() + view_->innerContainer().y();
    // The cover grows from its lower edge into the gap that a pull opens above it.
    cover_->setScale(1 + std::max(0.0F, -scrolled) / coverHeight_);
    if (seasonBar_) {
        seasonBar_->setY(sizeBelowTopPanel().height - coverHeight_ + std::min(scrolled, coverHeight_));
    }
}

void VelunarSelectChapterScene::countPicture(int episodeCount) {
    // Counted first: the blurred copy finds its thumbnails in memory, and they come back here at once.
    if (loadedPictures_++ == episodeCount) {
        view_->updateBlurTexture();
    }
}

}  // namespace velunar
