#include "catalogue/api_manager.h"
#include "catalogue/filter_settings.h"
#include "catalogue/title_order.h"

namespace velunar {

namespace {

/// `lists` is the client or a snapshot of it.
const std::vector<PreviewInfo>& listOf(FilterCategoryType category, const auto& lists) {
    switch (category) {
        case FilterCategoryType::Favorites: return lists.favorites;
        case FilterCategoryType::History: return lists.history;
        default: return lists.previews;
    }
}

bool isInCategory(const PreviewInfo& title, FilterCategoryType category) {
    const auto type = static_cast<MediaType>(category);
    const bool namesOneType = hasSeasons(type) || isSingleVideo(type);
    return !namesOneType || title.media_type == type;
}

/// Works on pointers, so that each title of the result is copied once and no other at all.
std::vector<PreviewInfo> selectTitles(FilterCategoryType category, const auto& lists, const Filter& filter) {
    std::vector<const PreviewInfo*> passed;
    for (const PreviewInfo& title : listOf(category, lists)) {
        if (isInCategory(title, category) && filter.accepts(title)) {
            passed.push_back(&title);
        }
    }
    sortTitles(passed, filter.sort);

    std::vector<PreviewInfo> titles;
    titles.reserve(passed.size());
    for (const PreviewInfo* title : passed) {
        titles.push_back(*title);
    }
    return titles;
}

}  // namespace

std::vector<PreviewInfo> VelunarApiManager::getPreviewsWithCategory(FilterCategoryType category) const {
    return selectTitles(category, *this, current_filter);
}

std::vector<PreviewInfo> VelunarApiManager::getPreviewsWithCategory(FilterCategoryType category,
                                                                    const CatalogueSnapshot& snapshot) {
    return selectTitles(category, snapshot, snapshot.filter);
}

CatalogueSnapshot VelunarApiManager::getCatalogueSnapshot() const {
    return {previews, history, favorites, current_filter};
}

void VelunarApiManager::setCurrentFilter(Filter filter) {
    current_filter = std::move(filter);
    saveFilter(current_filter);
}

bool VelunarApiManager::isFilterDefault() const {
    return current_filter == Filter{.sort = current_filter.sort};
}

}  // namespace velunar
