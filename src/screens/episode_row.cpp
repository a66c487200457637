/*
 * Builds one line of an episode list: title, number, watched mark, subtitles and play sign. The
 * fixed columns are laid from the right edge to the left, each from the position of the one
 * before, and the title gets whatever remains. The order of creation in the constructor is
 * therefore the order of the calculation. A thin line along the bottom closes the row.
 */
#include "screens/episode_row.h"

#include "catalogue/records.h"
#include "engine/scene/layer.h"
#include "screens/series_look.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

// Layout units. A column's width reaches from its left edge to that of the next.
constexpr double kRowHeight = 66.6664 * 1.2;
constexpr double kNumberColumn = 124.9995 * 1.2;
constexpr double kMarkColumn = 83.333 * 1.2;
constexpr double kSubtitlesColumn = 208.3325 * 1.2;
constexpr double kTitleSize = 27.49989;
constexpr double kPlayCornerRadius = 6.66664;

// Shares of the row's height.
constexpr double kPlaySide = 0.8;
constexpr float kMarkHeight = 0.35F;

constexpr double kPlayIconHeight = 0.6;  // of its button's
constexpr float kLineThickness = 2;
constexpr char kPlayIcon[] = "ZudedeVuvorodVelunar/play_white.png";

/// It is disabled, so that a tap on it reaches the row.
ColorButton* createPlaySign(double side) {
    // Two equal colours make a plain fill instead of a gradient.
    ColorButton* sign =
        ColorButton::createWithOption({side, side}, {.firstColor = series_look::kGreen,
                                                     .secondColor = series_look::kGreen,
                                                     .cornerRadius = units(kPlayCornerRadius)});
    sign->setEnabled(false);
    addCentered(*sign, iconOfHeight(kPlayIcon, kPlayIconHeight * sign->height()));
    return sign;
}

Label* createTitle(std::string text, float numberX, float margin) {
    // Drops a single line break at the end; an empty title passes through unchanged.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    Label* title = regularLabel(std::move(text), units(kTitleSize), palette::kAccent);
    // The title may reach up to two margins before the number. With the number at 636 and a margin
    // of 20, a title wider than 596 is cut to 556.
    if (title->width() > numberX - 2 * margin) {
        // The cut is only an estimate, so it is given room to spare.
        NodeUtils::fixLabelWidth(title, numberX - 4 * margin);
    }
    return title;
}

}  // namespace

std::string episodeCaption(const SerialSeasonEpisodeInfo& episode) {
    return "Серия " + std::to_string(episode.episode);
}

std::string getSubtitleDescription(bool en, bool ru) {
    if (en) {
        return ru ? "Субтитры: ENG, RUS" : "Субтитры: ENG";
    }
    return ru ? "Субтитры: RUS" : "Субтитров НЕТ";
}

EpisodeRow::EpisodeRow(const SerialSeasonEpisodeInfo& episode, float width, float margin,
                       WatchedMark::Listener onToggled) {
    // The size comes first, as the middle and the shares below are taken from height().
    Layout::setContentSize({width, units(kRowHeight)});
    const float middle = height() / 2;

    // In layout units, for a row 1200 wide: the row is about 80 high and the sign 64 wide, so the
    // subtitles start at 1200 - 64 - 250 = 886, the mark at 786 and the number at 636.
    const Node* play = addAt(*this, createPlaySign(kPlaySide * height()), anchor::kRight, {width, middle});
    const Node* subtitles = addAt(
        *this, series_look::detailLabel(getSubtitleDescription(episode.subs_exist_en, episode.subs_exist_ru)),
        anchor::kLeft, {width - play->width() - units(kSubtitlesColumn), middle});
    watchedMark_ = addAt(*this, WatchedMark::create(episode, kMarkHeight * height(), std::move(onToggled)),
                         anchor::kLeft, {subtitles->x() - units(kMarkColumn), middle});
    const Node* number = addAt(*this, series_look::detailLabel(episodeCaption(episode)), anchor::kLeft,
                               {watchedMark_->x() - units(kNumberColumn), middle});
    addAt(*this, createTitle(episode.title_en, number->x(), margin), anchor::kLeft, {0, middle});
    addChild(ColorLayer::create(palette::kPanel, {width, kLineThickness}));
}

}  // namespace velunar
