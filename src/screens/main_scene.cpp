/*
 * Fills the catalogue screen in one round: clear the grid, filter a snapshot of the catalogue on a
 * worker, and show the result if its category and sort order are still the chosen ones. A change
 * of category first tries what is in memory. If there is no catalogue yet, or the list is the
 * user's own, that result is dropped, a request goes out, and the filtering runs again after it.
 * Both ways end in showVelunar, which swaps the loader, the messages and the tiles.
 */
#include "screens/main_scene.h"

#include <memory>

#include "catalogue/api_manager.h"
#include "controller/controller.h"
#include "controller/cross_promo_popup.h"
#include "core/scene_manager.h"
#include "engine/base/workers.h"
#include "screens/search_no_results_layout.h"
#include "screens/title_grid.h"

namespace velunar {
using namespace engine;

namespace {

constexpr int kPromotionZ = 11;

VelunarApiManager& catalogue() {
    return *VelunarApiManager::getInstance();
}

/// Such a list is the user's own, and changes while other screens are in use.
bool isPersonal(FilterCategoryType category) {
    return category == FilterCategoryType::Favorites || category == FilterCategoryType::History;
}

const char* whyEmpty(FilterCategoryType category) {
    // A personal list can also be empty because the filter hides its titles, so the messages about
    // favourites and history are kept for the default filter.
    if (!isPersonal(category) || !catalogue().isFilterDefault()) {
        return "Не найдено фильма с такими параметрами.";
    }
    return category == FilterCategoryType::Favorites ? "Нет фильмов добавленных в Избранное."
                                                     : "Нет начатых фильмов";
}

}  // namespace

bool VelunarMainScene::init() {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    createTopPanel();
    // Must exist before startDownload, because beginLoading clears it.
    grid_ = addChild(TitleGrid::create(sizeBelowTopPanel()));
    initMainSceneTopPanel();
    startDownload();
    return true;
}

void VelunarMainScene::startDownload() {
    beginLoading();
    // The callbacks hold a reference, so the screen outlives a request that ends after the user
    // has left.
    const RefPtr screen(this);
    catalogue().requestList(
        category_, [screen] { screen->filterInBackground(&VelunarMainScene::onFilteredDownload); },
        [screen, category = category_] {
            // A late failure counts only for the category that asked. If the user went from All to
            // History meanwhile, the loader of History stays. Success needs no such test, since
            // filterInBackground reads the category chosen by then.
            if (category == screen->category_) {
                screen->showDisconnect();
            }
        });
}

void VelunarMainScene::setCurrentCategory(FilterCategoryType category) {
    category_ = category;
    beginLoading();
    filterInBackground(&VelunarMainScene::onFilteredFromMemory);
}

void VelunarMainScene::refreshPersonalList() {
    if (isPersonal(category_)) {
        setCurrentCategory(category_);
    }
}

void VelunarMainScene::beginLoading() {
    grid_->clear();
    removeChildByName(kNoConnectionName);
    removeChildByName(SearchNoResultsLayout::kName);
    showLoader();
}

void VelunarMainScene::filterInBackground(ResultHandler onResult) {
    const FilterCategoryType category = category_;
    // Category and sort are noted before the work starts, so that the result can be compared with
    // what is chosen when it arrives.
    const FilterSort sort = catalogue().current_filter.sort;
    // Shared by both closures: the worker fills it, and the second one moves the list out.
    const auto result = std::make_shared<std::vector<PreviewInfo>>();
    Workers::run(
        [result, category, snapshot = catalogue().getCatalogueSnapshot()] {
            *result = VelunarApiManager::getPreviewsWithCategory(category, snapshot);
        },
        [screen = RefPtr(this), onResult, category, sort, result] {
            if (screen->isWanted(category, sort)) {
                std::invoke(onResult, *screen, category, sort, std::move(*result));
            }
        });
}

void VelunarMainScene::onFilteredFromMemory(FilterCategoryType category, FilterSort sort,
                                            std::vector<PreviewInfo> previews) {
    if (catalogue().previews.empty() || isPersonal(category)) {
        startDownload();
    } else {
        showVelunar(category, sort, std::move(previews));
    }
}

void VelunarMainScene::onFilteredDownload(FilterCategoryType category, FilterSort sort,
                                          std::vector<PreviewInfo> previews) {
    showVelunar(category, sort, std::move(previews));
    // A request that succeeded but left no catalogue is treated like a lost connection. An empty
    // personal list is an ordinary result, so it keeps the message that showVelunar has just put
    // up.
    if (catalogue().previews.empty() && !isPersonal(category)) {
        showDisconnect();
    }
}

bool VelunarMainScene::isWanted(FilterCategoryType category, FilterSort sort) const {
    return category == category_ && sort == catalogue().current_filter.sort;
}

void VelunarMainScene::showVelunar(FilterCategoryType category, FilterSort sort,
                                   std::vector<PreviewInfo> previews) {
    // This method is public, so it makes the test itself, even though filterInBackground has
    // already made it for its own results.
    if (!isWanted(category, sort)) {
        return;
    }
    removeLoader();
    removeChildByName(kNoConnectionName);  // an earlier request may have failed meanwhile
    if (previews.empty()) {
        SearchNoResultsLayout::ensureOn(*this, sizeBelowTopPanel())->showText(whyEmpty(category));
    } else {
        removeChildByName(SearchNoResultsLayout::kName);
    }
    grid_->show(std::move(previews));
    attendToPromotions();
}

void VelunarMainScene::showDisconnect() {
    grid_->clear();
    removeLoader();
    // The statement after this one relies on a child named kNoConnectionName being there once this
    // call returns.
    showNoConnection([this] { startDownload(); });
    // The message of an empty result may stand in the same place.
    childByName<Layout>(kNoConnectionName)->setBackgroundColor(getColorBackground().rgb());
}

void VelunarMainScene::attendToPromotions() {
    VelunarController* controller = VelunarController::getInstance();
    // Asking uses up the showing of this run, so a screen that cannot be seen does not ask.
    if (SceneManager::getCurrLayer() == this && controller->isNeedShowCrossPromoBalloon()) {
        addChild(CrossPromoPopup::create(), kPromotionZ);
    }
    if (controller->getReturnFromViewFlag()) {
        controller->isNeedShowRateUsBaloon();  // for its bookkeeping: this screen makes no offer
    }
    // Both flags are cleared on each pass, whether or not anything was shown, so one return from
    // viewing is counted once.
    controller->setMemberUserReturnedFromViewFlag(false);
    controller->setReturnFromViewFlag(false);
}

}  // namespace velunar
