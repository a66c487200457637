/*
 * Builds the page of one season: the cover, the button on it and the episodes in rows of three.
 * createInnerLayout places the parts downwards from y = 0, notes how deep they reach, then sets
 * the page's height and lifts them all by it. The scene uses it both for the season on show and
 * for the copy that feeds the blur. The season tabs must exist before a page is built, since their
 * presence decides where the first row starts. The visible cover and the thumbnails report to
 * countPicture as they arrive.
 */
#include <algorithm>

#include "core/screen_metrics.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "screens/episode_row.h"
#include "screens/select_chapter_scene.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

// Shares of the screen.
constexpr Vec2 kPanelSize{0.28, 0.55};
constexpr double kAboutWidth = 0.2;
constexpr double kAboutRight = 0.95;
// A share of the visible height, while the width and the right edge above are shares of the width.
constexpr double kAboutCornerRadius = 0.015;

// Shares of the cover's height.
constexpr double kAboutHeight = 0.25;
// Measured down from the cover's top, so with the height above, the button covers the band from
// 0.6 to 0.85 of the cover.
constexpr double kAboutTop = 0.6;

constexpr Color3B kAboutColor{0, 185, 110};
constexpr Color3B kAboutShadowColor{0, 163, 97};
constexpr double kCoverFadeSeconds = 0.42;

constexpr int kColumns = 3;
constexpr int kPanelZ = 1;
constexpr float kThumbnailHeightPerWidth = 0.56F;
constexpr float kPanelGap = 0.035F;        // of the panel's nominal height
constexpr float kMarkHeight = 0.75F;       // of the number's
constexpr double kMarkGap = 8.3333 * 1.2;  // layout units
constexpr Color3B kNumberColor{147, 156, 164};
constexpr Color3B kTitleColor{225, 227, 228};

}  // namespace

ColorButton::Option createOptionForBtnAboutWhatSerial() {
    ColorButton::Option option =
        ColorButton::plainOption(kAboutColor, "О чём сериал", NodeUtils::getFontSize(FontSize::Step3),
                                 kAboutCornerRadius * visibleSize().height);
    option.shadowColor = kAboutShadowColor;
    return option;
}

Layout* VelunarSelectChapterScene::createInnerLayout(const SerialSeasonInfo& season, bool forBlur) {
    // Everything hangs down from the page's origin until its height is known.
    Layout* page = Layout::create();
    // The anchor at the lower edge is what lets followScroll scale the cover upwards without
    // moving it off the tabs and episodes below.
    addAt(*page, createCover(season, forBlur), anchor::kBottom, {width() / 2, -coverHeight_});
    addAt(*page, createAboutButton(forBlur), anchor::kTopRight,
          {kAboutRight * width(), -kAboutTop * coverHeight_});

    const float safeWidth = width() - SafeAreaInsetsHelper::getLeft() - SafeAreaInsetsHelper::getRight();
    const Size panelSize{kPanelSize.x * safeWidth, kPanelSize.y * height()};
    // What the panels leave of the full width is split into four equal margins. Without insets, a
    // width of 1000 gives panels of 280 and margins of 40, so the columns start at 40, 360 and
    // 680. Insets make the panels narrower and the margins wider.
    const float margin = (width() - kColumns * panelSize.width) / (kColumns + 1);
    const auto count = static_cast<int>(season.episodes.size());
    // The tabs are no part of the page, which only leaves room for them. A season without episodes
    // ends here, so the page still has a height.
    float bottom = -coverHeight_ - spacing_ - (seasonBar_ ? spacing_ + tabSize_.height : 0);
    float rowTop = bottom;
    for (int index = 0; const SerialSeasonEpisodeInfo& episode : season.episodes) {
        const int column = index % kColumns;
        if (column == 0) {
            rowTop = bottom;
        }
        Node* panel =
            addAt(*page, createEpisodePanel(episode, panelSize, count, false), anchor::kTopLeft,
                  {margin + (margin + panelSize.width) * static_cast<float>(column), rowTop}, kPanelZ);
        panel->setName(std::to_string(index++));
        // Titles wrap to different heights, so the deepest panel of a row sets the top of the
        // next. With rowTop at -300, a spacing of 20 and panels 200, 230 and 200 high, bottom goes
        // to -520, then to -550, and stays there.
        bottom = std::min(bottom, rowTop - panel->height() - spacing_);
    }

    // Moves the origin from the page's top to its bottom. If bottom is -900, the page is 900 high
    // and a child at -200 ends up at 700.
    page->setContentSize({width(), -bottom});
    for (Node* child : page->children()) {
        child->setY(child->y() - bottom);
    }
    return page;
}

Node* VelunarSelectChapterScene::createCover(const SerialSeasonInfo& season, bool forBlur) {
    const Size size{width(), coverHeight_};
    // The copy must leave cover_ alone, because followScroll scales whatever cover_ holds, and
    // that has to be the cover on screen.
    if (forBlur) {
        return NodeUtils::getSpriteFromURL(season.cover_url, size);
    }
    // The episode count is captured by value, so the callback needs nothing from `season` when the
    // picture arrives. The picture fades up to its parent's opacity rather than to full.
    const auto onCover = [this, count = static_cast<int>(season.episodes.size())](Sprite* picture) {
        countPicture(count);
        picture->setOpacity(0);
        picture->runAction(act::fadeTo(kCoverFadeSeconds, picture->parent()->opacity()));
    };
    cover_ = NodeUtils::getSpriteFromURL(season.cover_url, size, whileAlive(this, onCover));
    return cover_;
}

Node* VelunarSelectChapterScene::createAboutButton(bool forBlur) {
    ColorButton* button = ColorButton::createWithOption({kAboutWidth * width(), kAboutHeight * coverHeight_},
                                                        createOptionForBtnAboutWhatSerial());
    if (!forBlur) {
        button->onTap([this] { replaceWith(SceneType::AboutSerial); });
    }
    return button;
}

Button* VelunarSelectChapterScene::createEpisodePanel(const SerialSeasonEpisodeInfo& episode,
                                                      const Size& panelSize, int episodeCount, bool forBlur) {
    // Only the width of `panelSize` is binding. Its height just scales the gaps, and the real
    // height follows from the labels and the thumbnail.
    const Size thumbnailSize{panelSize.width, kThumbnailHeightPerWidth * panelSize.width};
    const float gap = kPanelGap * panelSize.height;
    Label* number =
        regularLabel(episodeCaption(episode), NodeUtils::getFontSize(FontSize::Step1), kNumberColor);
    Label* title =
        wrapped(regularLabel(episode.title_en, NodeUtils::getFontSize(FontSize::Step2), kTitleColor),
                panelSize.width);

    Button* panel = Button::createArea(
        {panelSize.width, number->height() + thumbnailSize.height + title->height() + 3 * gap});
    if (!forBlur) {
        // The lambda holds its own copy of the episode, so a tap does not reach back into the
        // season from which the page was built.
        panel->onTap([this, episode] {
            logLine("serial btn touched");
            showEpisodeScene(episode);
        });
    }

    addAt(*panel, number, anchor::kTopLeft, {0, panel->height()});
    addAt(*panel, WatchedMark::create(episode, kMarkHeight * number->height(), markListener()), anchor::kLeft,
          {number->width() + units(kMarkGap), number->y() - number->height() / 2});

    const float thumbnailTop = number->y() - number->height() - gap;
    // An episode without a picture keeps the empty space, so its title stays level with the others
    // in the row.
    if (!episode.thumbnail.empty()) {
        const auto onThumbnail = [this, episodeCount](Sprite*) { countPicture(episodeCount); };
        addAt(*panel,
              NodeUtils::getSpriteFromURL(episode.thumbnail, thumbnailSize, whileAlive(this, onThumbnail)),
              anchor::kTopLeft, {0, thumbnailTop});
    }
    addAt(*panel, title, anchor::kTopLeft, {0, thumbnailTop - thumbnailSize.height - gap});
    return panel;
}

}  // namespace velunar
