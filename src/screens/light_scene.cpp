/*
 * Shows the page of a series: a header, a bar of season numbers, the episodes of one season and a
 * block of similar titles, stacked from the top down in one page view. showSerial builds the parts
 * once, and showSeason then swaps the episode rows and moves whatever lies below them. Each time
 * the scene is entered, the watched marks are brought up to date from the cached record.
 */
#include "screens/light_scene.h"

#include "catalogue/api_manager.h"
#include "catalogue/title_strings.h"
#include "core/screen_metrics.h"
#include "engine/widgets/scroll_view.h"
#include "screens/episode_row.h"
#include "screens/poster.h"
#include "screens/season_numbers.h"
#include "screens/series_look.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

// Layout units.
constexpr double kPosterWidthOnPhone = 166.666;
constexpr double kPosterWidthOnTablet = 249.999;
constexpr double kCountsSize = 22.49991;

// Gives a line such as "2 сезона, 16 серий". The three forms are for counts like 1, 2 and 5.
std::string countsLine(const PreviewInfo& title) {
    return countText(title.seasons, {" сезон", " сезона", " сезонов"}) + ", " +
           countText(title.episodes, {" серия", " серии", " серий"});
}

/// A text that does not fit scrolls on its own, and the page then stands still under the finger.
ScrollView* createDescription(const std::string& text, Size size) {
    ScrollView* view = ScrollView::create(Axis::Vertical, size);
    Label* label = wrapped(series_look::detailLabel(text), size.width);
    // Only a text that is too high gets a larger inner size and keeps its touches. A short one
    // lets them through, so the page can be dragged from there as well.
    if (label->height() > view->height()) {
        view->setInnerSize({size.width, label->height()});
        view->setPassesTouchesUp(false);
    }
    addAt(*view, label, anchor::kTopLeft, {0, view->innerSize().height});
    return view;
}

}  // namespace

void VelunarLightScene::onEnter() {
    SeriesPage::onEnter();
    // Episodes may have been watched since the scene was last on show.
    refreshWatchedMarks();
}

void VelunarLightScene::showSerial(const FullInfo& info) {
    view_ = addPageView();
    const float margin = units(kMargin);
    // One margin is kept free on each side, and the season bar, the list and the similar titles
    // share this width.
    const float contentWidth = view_->width() - 2 * margin;
    const float headerBottom = addHeader(info);

    Layout* seasonBar = createSeasonNumbers(static_cast<int>(seasons().size()), contentWidth, margin / 2,
                                            [this](int season) { showSeason(season); });
    addAt(*view_, seasonBar, anchor::kTopLeft, {margin, headerBottom - margin});
    // Starts with no height and is filled by showSeason. Its top edge is its anchor, so it grows
    // downwards and its y stays the same.
    episodeList_ = addAt(*view_, Layout::create({contentWidth, 0}), anchor::kTopLeft,
                         {margin, seasonBar->boundingBox().bottom()});
    episodeList_->setFlow(Layout::Flow::TopDown);
    // Already stands one margin below the empty list, which is the right place if the series has
    // no seasons and showSeason returns early.
    similar_ = addAt(*view_, NodeUtils::createSimilarLayout(contentWidth), anchor::kTopLeft,
                     {margin, episodeList_->y() - margin});

    // Uses view_, episodeList_ and similar_, so it must come after all three are set.
    showSeason(0);
    // The page is fitted again when the titles arrive, whether or not there were any, because
    // showSeason measured it without them.
    loadSimilar(*similar_, [this](bool /*isFilled*/) { fitContent(*view_, *similar_); });
}

// Returns the lower edge of the poster in the coordinates of view_, from which the rest of the
// page is placed.
float VelunarLightScene::addHeader(const FullInfo& info) {
    const float margin = units(kMargin);
    const float posterWidth =
        units(ScreenSizeManager::isTablet() ? kPosterWidthOnTablet : kPosterWidthOnPhone);
    const Rect poster =
        addAt(*view_, Poster::create(VelunarStringUtils::getPosterUrl(preview()), posterWidth),
              anchor::kTopLeft, {margin, view_->height() - margin})
            ->boundingBox();

    // The top left corner of the next line of text. It starts level with the poster's top and
    // moves down by the height of each line.
    Vec2 corner{poster.right() + margin, poster.top()};
    for (Label* line : {regularLabel(preview().title_en, units(text_size::kTitle), palette::kAccent),
                        series_look::detailLabel(preview().title_ru),
                        regularLabel(countsLine(preview()), units(kCountsSize), palette::kText)}) {
        addAt(*view_, line, anchor::kTopLeft, corner);
        corner.y -= line->height();
    }
    // The description gets what is left between the three lines and the poster's lower edge, so
    // the header is never higher than the poster.
    const Size rest{view_->width() - corner.x - margin, corner.y - poster.bottom()};
    addAt(*view_, createDescription(info.descr_ru, rest), anchor::kTopLeft, corner);
    return poster.bottom();
}

void VelunarLightScene::showSeason(int index) {
    // Reached with index 0 even when there are no seasons. The index counts from 0 and must not be
    // negative.
    if (index >= std::ssize(seasons())) {
        return;
    }
    const float margin = units(kMargin);
    // The marks belong to the rows removed next, so the two are emptied together. Otherwise
    // refreshWatchedMarks would go on updating rows that are gone.
    watchedMarks_.clear();
    episodeList_->removeAllChildren();

    float listHeight = 0;
    for (const SerialSeasonEpisodeInfo& episode : seasons()[static_cast<std::size_t>(index)].episodes) {
        EpisodeRow* row = episodeList_->addChild(
            EpisodeRow::create(episode, episodeList_->width(), margin, markListener()));
        // The episode is captured by value, so the handler does not depend on the list of seasons
        // staying in place.
        row->onTap([this, episode] { showEpisodeScene(episode); });
        watchedMarks_.emplace_back(&row->watchedMark());
        listHeight += row->height();
    }
    // The list gets the summed height of its rows, and zero for a season without episodes.
    episodeList_->setContentSize({episodeList_->width(), listHeight});
    // Has to come before fitContent, which is given the similar titles as the lowest part of the
    // page.
    similar_->setY(episodeList_->y() - listHeight - margin);
    fitContent(*view_, *similar_);
}

/// The cached record holds what the server has confirmed since, also for the seasons that are not showing.
void VelunarLightScene::refreshWatchedMarks() {
    // The scene can be entered before showSerial has built the page, and then there are no marks
    // to update.
    if (!view_) {
        return;
    }
    const FullInfo cached = VelunarApiManager::getInstance()->getFullInfo(preview().slug);
    for (const SerialSeasonInfo& season : cached.serial.seasons) {
        for (const SerialSeasonEpisodeInfo& episode : season.episodes) {
            // Called for every episode of the record, while the loop below finds a mark only for
            // episodes of the season on show.
            rememberWatched(episode.ID, episode.is_watched);
            for (WatchedMark* mark : watchedMarks_) {
                if (mark->episodeId() == episode.ID) {
                    mark->setWatched(episode.is_watched);
                }
            }
        }
    }
}

}  // namespace velunar
