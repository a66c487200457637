#pragma once

#include <vector>

#include "catalogue/filter.h"
#include "ui/base_scene.h"

namespace velunar {

class TitleGrid;

/// The catalogue: the titles of one category that pass the current filter, in its order.
class VelunarMainScene : public VelunarBaseScene {
public:
    bool init() override;
    void appReturnedToForeground() override { refreshPersonalList(); }

    void initMainSceneTopPanel();

    /// Asks for the list of the current category, and shows it.
    void startDownload();

    /// Goes by the catalogue in memory, if there is one. Favourites and history are always asked for anew.
    void setCurrentCategory(FilterCategoryType category);

    /// Does nothing if the user has chosen another category or order meanwhile.
    void showVelunar(FilterCategoryType category, FilterSort sort, std::vector<PreviewInfo> previews);
    void showDisconnect();

protected:
    void onEnter() override { refreshPersonalList(); }

private:
    using ResultHandler = void (VelunarMainScene::*)(FilterCategoryType, FilterSort,
                                                     std::vector<PreviewInfo>);

    void addSearchAndFilterButtons();
    void addAboutAndAvatarButtons();
    void showFilters();
    void colorFilterIcon();

    void refreshPersonalList();
    void beginLoading();
    void filterInBackground(ResultHandler onResult);
    void onFilteredFromMemory(FilterCategoryType category, FilterSort sort,
                              std::vector<PreviewInfo> previews);
    void onFilteredDownload(FilterCategoryType category, FilterSort sort, std::vector<PreviewInfo> previews);
    bool isWanted(FilterCategoryType category, FilterSort sort) const;
    void attendToPromotions();

    TitleGrid* grid_ = nullptr;
    FilterCategoryType category_ = FilterCategoryType::All;
    engine::Node* filterIcon_ = nullptr;
};

}  // namespace velunar
