/*
 * Builds the tile of a title and decides what a tap on it does. initUI works from the bottom up:
 * the name, the poster above it, then the tile's size, from which the badges at the top are
 * placed. A finished tap goes to startSerial, which makes the title the current one and then
 * replaces the top screen, resumes playback or pushes the title's page. Resuming goes through a
 * server request, during which the interface is disabled, and ends in playUnfinished, which hands
 * the record over to the player.
 */
#include "screens/serial_preview.h"

#include <algorithm>
#include <optional>

#include "catalogue/api_manager.h"
#include "catalogue/title_strings.h"
#include "core/scene_manager.h"
#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "player/lookup.h"
#include "screens/poster.h"
#include "screens/title_marks.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

// In layout units.
constexpr double kMargin = 16.6666;
constexpr double kKindTextSize = 19.16659;
constexpr double kAgeBadgeWidth = 49.9998;
constexpr double kAgeTextSize = 20.83325;
constexpr double kRatingTextSize = 22.49991;

// Shares of the tile's width, the poster's height, the strip's height and the marks' height.
constexpr float kWidestName = 0.9F;
constexpr double kStripHeight = 0.1;
constexpr double kMarkHeight = 0.6;
constexpr double kStarHeight = 0.9;

// Keeps the poster beneath the strip and the badges.
constexpr int kPosterZ = -1;
constexpr int kAdultAge = 18;

// The alpha of 215 out of 255 lets a little of the poster show through the strip and the kind
// badge.
constexpr Color4B kShade{0, 0, 0, 215};
constexpr Color3B kTeenAgeColor{51, 51, 51};
constexpr Color3B kAdultAgeColor{209, 4, 24};
constexpr Color3B kStarColor{246, 185, 51};

const char* kindText(MediaType type) {
    switch (type) {
        case MediaType::PremiumSeries: return "СЕРИАЛ PREMIUM";
        case MediaType::LightSeries: return "СЕРИАЛ";
        case MediaType::Film: return "ФИЛЬМ";
        case MediaType::Cartoon: return "МУЛЬТФИЛЬМ";
        default: return "";
    }
}

// Films and cartoons share a page. A type without one gives nullopt, and then a tap opens nothing
// but still calls outer_callback.
std::optional<SceneType> pageOf(MediaType type) {
    switch (type) {
        case MediaType::PremiumSeries: return SceneType::SelectChapter;
        case MediaType::LightSeries: return SceneType::LightSerial;
        case MediaType::Film:
        case MediaType::Cartoon: return SceneType::AboutFilm;
        default: return std::nullopt;
    }
}

/// In the language that the catalogue is sorted by, and always exactly one line high.
std::string nameOf(const PreviewInfo& title) {
    const FilterSort sort = VelunarApiManager::getInstance()->current_filter.sort;
    const bool isRussian = sort == FilterSort::RussianAscending || sort == FilterSort::RussianDescending;
    std::string name = isRussian ? title.title_ru : title.title_en;
    // A line break or an empty name would change the label's height, and with it the poster's
    // position and the height of the tile.
    std::ranges::replace(name, '\n', ' ');
    return name.empty() ? " " : name;
}

// Laid out from the right, since the width of the text depends on the rating: the star's right
// edge stands one gap to the left of the text.
void addRating(Node& strip, float rating, int markHeight, int gap) {
    const float middle = strip.height() / 2;
    const float right = strip.width() - static_cast<float>(truncateToInt(units(kMargin)));
    const Label* text = addAt(strip, boldLabel(formatText("%0.1f", rating), units(kRatingTextSize)),
                              anchor::kRight, {right, middle});
    addAt(strip, iconOfHeight(kRatingStar, kStarHeight * markHeight, kStarColor), anchor::kRight,
          {right - text->width() - static_cast<float>(gap), middle});
}

/// The difficulty, the accent and the rating.
Node* createInfoStrip(const PreviewInfo& title, Size size) {
    const float margin = units(kMargin);
    // Cut down to whole points, as the bars need. A strip 42 high gives marks of 25, and bars that
    // start at 21 - 12 = 9.
    const int markHeight = truncateToInt(kMarkHeight * size.height);
    const int gap = truncateToInt(margin / 2);
    const float middle = size.height / 2;

    Node* strip = ColorLayer::create(kShade, size);
    const Node* bars =
        addAt(*strip, createDifficultyBars(title.difficulty, markHeight, gap), anchor::kBottomLeft,
              {truncateToInt(margin), truncateToInt(middle) - markHeight / 2});
    // An accent without a flag leaves its place empty. The rating is not affected, as it is placed
    // from the other end.
    if (const char* flag = accentFlag(title.accent)) {
        addAt(*strip, iconOfHeight(flag, markHeight), anchor::kLeft,
              {bars->boundingBox().right() + 1.5 * margin, middle});
    }
    addRating(*strip, title.rating, markHeight, gap);
    return strip;
}

void addKindBadge(Node& tile, MediaType type) {
    const float margin = units(kMargin);
    Label* text = regularLabel(kindText(type), units(kKindTextSize));
    // One margin in all is added each way, so the centred text has half a margin on every side.
    Node* badge =
        tile.addChild(ColorLayer::create(kShade, {text->width() + margin, text->height() + margin}));
    badge->setY(tile.height() - badge->height());
    addCentered(*badge, text);
}

/// It stands out a little over the tile's top edge.
void addAgeBadge(Node& tile, int ageLimit) {
    // Needs the tile's final size, so initUI must call setContentSize first. The number is a child
    // of the tile, not of the badge, and is centred on the badge's bounding box.
    const float margin = units(kMargin);
    const Node* badge =
        addAt(tile, iconOfWidth("ZudedeVuvorodVelunar/preview_res/age_back.png", units(kAgeBadgeWidth)),
              anchor::kTopRight, {tile.width() - margin, tile.height() + margin / 2});
    // A limit of 16 gets the first colour, and 18 itself already the second.
    const Color3B color = ageLimit < kAdultAge ? kTeenAgeColor : kAdultAgeColor;
    addAt(tile, boldLabel(std::to_string(ageLimit) + "+", units(kAgeTextSize), color), anchor::kCenter,
          badge->boundingBox().center());
}

/// Nothing opens for a series that no longer has the episode at which it was left.
void playUnfinished(const PreviewInfo& title, FullInfo record) {
    VelunarApiManager* api = VelunarApiManager::getInstance();
    if (hasSeasons(title.media_type)) {
        const SerialSeasonEpisodeInfo* episode = findEpisodeIn(record.serial, title.season, title.episode);
        if (!episode) {
            return;
        }
        // `episode` points into `record`, so it has to be copied out before the record is moved
        // away below. A title without seasons leaves current_episode as it was.
        api->current_episode = *episode;
    }
    api->current_full_info = std::move(record);
    SceneManager::pushScene(SceneType::Player);
}

}  // namespace

SerialPreview* SerialPreview::create(float width, PreviewInfo title) {
    auto* tile = make<SerialPreview>();
    tile->initUI(width, std::move(title));
    return tile;
}

void SerialPreview::initUI(float width, PreviewInfo title) {
    // `title` is moved from here, so everything below must read title_.
    title_ = std::move(title);

    Label* name = addAt(*this, boldLabel(nameOf(title_), units(text_size::kBody), palette::kAccent),
                        anchor::kBottom, {width / 2, 0});
    name->setAlignment(TextAlignment::Center);
    NodeUtils::fixLabelWidth(name, kWidestName * width);

    Node* poster = addChild(Poster::create(VelunarStringUtils::getPosterUrl(title_), width), kPosterZ);
    poster->setY(name->height() + units(kMargin) / 2);
    // The height runs from the name's lower edge to the poster's top. A name 20 high, half a
    // margin of 8 and a poster of 150 make 178. The badges below measure from this height.
    setContentSize({width, poster->boundingBox().top()});

    addChild(createInfoStrip(title_, {width, kStripHeight * poster->height()}))->setY(poster->y());
    addKindBadge(*this, title_.media_type);
    if (title_.age_limit >= kLowestShownAgeLimit) {
        addAgeBadge(*this, title_.age_limit);
    }

    setTouchEnabled(true);
    // Lets touches through to what lies under the tile, so that a list can still be dragged by its
    // tiles.
    setSwallowsTouches(false);
    addTouchEventListener(std::bind_front(&SerialPreview::startSerial, this));
}

// Acts only when the touch ends on the tile. A tile with replace_scene opens the page even for a
// title in the history. Without it, such a title resumes at once, and outer_callback then runs
// before the server has answered.
void SerialPreview::startSerial(Widget* /*sender*/, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    VelunarApiManager::getInstance()->setCurrentPreviewInfo(title_);
    if (const std::optional<SceneType> page = pageOf(title_.media_type)) {
        // The only screen is never a page to replace: the server may have ended the session under an open
        // search, and the login screen that took the page's place must stay below the new page.
        if (replace_scene && SceneManager::getScenesStackSize() > 1) {
            SceneManager::replacePushedScene(*page);
        } else if (title_.in_history && !replace_scene) {
            resumeWatching();
        } else {
            SceneManager::pushScene(*page);
        }
    }
    notify(outer_callback);
}

void SerialPreview::resumeWatching() {
    // Both callbacks below must enable the interface again, or it would stay locked after the
    // request.
    SceneManager::setAllEnable(false);
    // A sign-out may replace the screen meanwhile, and the player must not open over the next one.
    const WeakPtr<Screen> opener = SceneManager::getCurrLayer();
    // The success callback captures a copy of the title and a weak reference to the screen, but
    // not `this`, so it does not depend on the tile still being there. If another screen is on top
    // by then, the record is dropped.
    VelunarApiManager::getInstance()->requestFullInfo(
        title_.slug, true,
        [title = title_, opener](FullInfo record) {
            SceneManager::setAllEnable(true);
            if (opener.lock().get() == SceneManager::getCurrLayer()) {
                playUnfinished(title, std::move(record));
            }
        },
        [] { SceneManager::setAllEnable(true); });
}

}  // namespace velunar
