#pragma once

#include "screens/series_page.h"
#include "ui/color_button.h"

namespace velunar {

class ScrollViewBlur;

ColorButton::Option createOptionForBtnAboutWhatSerial();

/// The episode chooser of a premium series: a season's cover, the tabs of the seasons, a grid of episodes
/// and similar titles. They scroll under the top panel, through which they show blurred.
class VelunarSelectChapterScene : public SeriesPage {
public:
    VelunarSelectChapterScene();

private:
    void showContent(const FullInfo& info) override { showSerial(info); }
    void showSerial(const FullInfo& info);
    void addBlurredView();
    void showSeason(int index);
    void stackContent();
    void followScroll();

    // A season's page. With `forBlur` it is a copy that is drawn once, and takes no taps.
    engine::Layout* createInnerLayout(const SerialSeasonInfo& season, bool forBlur);
    engine::Node* createCover(const SerialSeasonInfo& season, bool forBlur);
    engine::Node* createAboutButton(bool forBlur);
    engine::Button* createEpisodePanel(const SerialSeasonEpisodeInfo& episode, const engine::Size& panelSize,
                                       int episodeCount, bool forBlur);

    /// A series without seasons has an empty one in every place.
    const SerialSeasonInfo& seasonAt(int index) const;

    /// Renders the blur when the cover and all the thumbnails of the first page are there.
    void countPicture(int episodeCount);

    ScrollViewBlur* view_ = nullptr;
    engine::RefPtr<engine::Layout> seasonPage_;
    engine::RefPtr<engine::Node> cover_;
    int loadedPictures_ = 0;
    const float spacing_;
    const engine::Size tabSize_;
    const float coverHeight_;
    /// Null for fewer than two seasons.
    engine::Layout* seasonBar_ = nullptr;
    engine::Layout* similar_ = nullptr;
};

}  // namespace velunar
