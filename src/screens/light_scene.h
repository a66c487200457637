#pragma once

#include <vector>

#include "screens/series_page.h"

namespace velunar {

/// The page of a light series: its poster and description, the numbers of its seasons, a row for each
/// episode of the chosen one, and similar titles.
class VelunarLightScene : public SeriesPage {
public:
    static VelunarLightScene* create() { return engine::makeAndInit<VelunarLightScene>(); }

private:
    void onEnter() override;
    void showContent(const FullInfo& info) override { showSerial(info); }
    void showSerial(const FullInfo& info);

    /// Returns the y of its lower edge.
    float addHeader(const FullInfo& info);
    void showSeason(int index);
    void refreshWatchedMarks();

    engine::ScrollView* view_ = nullptr;
    engine::Layout* episodeList_ = nullptr;
    engine::Layout* similar_ = nullptr;
    /// Of the rows that are showing.
    std::vector<engine::RefPtr<WatchedMark>> watchedMarks_;
};

}  // namespace velunar
