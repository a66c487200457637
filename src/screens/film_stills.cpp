/*
 * Lays out a heading above a grid of stills and starts a request for each of them in the
 * constructor. Every request reports to showScreenImage, which removes the loader, fits the still
 * into its cell and lays a tap area over it. Stills may arrive in any order, since each one
 * already has its position.
 */
#include "screens/film_stills.h"

#include "catalogue/title_strings.h"
#include "core/scene_manager.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/screen_popup.h"
#include "ui/sprite_url.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr double kHeightPerWidth = 9.0 / 16;

constexpr char kLoaderName[] = "loader";

// The popup takes the texture that the small still already has, so enlarging it needs no further
// request.
void showEnlarged(const Sprite& still, Ref* opener) {
    ScreenPopup* popup = ScreenPopup::create(opener);
    popup->setSprite(still.texture());
    SceneManager::showPopup(popup);
}

}  // namespace

FilmStills::FilmStills(const PreviewInfo& title, float width, float gap) {
    // Four columns have three gaps between them: a width of 430 with a gap of 10 leaves 100 for
    // each still, which is then 56.25 high.
    const float stillWidth = (width - (kColumns - 1) * gap) / kColumns;
    stillSize_ = {stillWidth, kHeightPerWidth * stillWidth};
    const Size pitch{stillSize_.width + gap, stillSize_.height + gap};

    Label* heading = regularLabel("Кадры из фильма", units(text_size::kBody), palette::kText);
    // Each row brings one gap, which lies above it, so the upper row keeps clear of the heading.
    // The size must be set before the heading and the loader are placed by it.
    Layout::setContentSize({width, kRows * pitch.height + heading->height()});
    addAt(*this, heading, anchor::kTopLeft, {0, height()});
    addCentered(*this, ZudedeVuvorodLoader::create())->setName(kLoaderName);

    for (int index = 0; index < kRows * kColumns; ++index) {
        // Rows are counted from the bottom, so the row number is turned round: index 0 goes to
        // column 0 of the upper row, index 5 to column 1 of the lower one. The addresses count
        // from 1.
        const Vec2 cell{index % kColumns, kRows - 1 - index / kColumns};
        addAt(*this, SpriteUrl::create(), anchor::kBottomLeft, pitch.at(cell))
            ->initWithUrl(VelunarStringUtils::getScreenUrl(title, index + 1), this,
                          &FilmStills::showScreenImage);
    }
}

void FilmStills::showScreenImage(SpriteUrl* still) {
    // Runs for each still, and after the first there is no loader left to remove.
    removeChildByName(kLoaderName);
    // A still that failed leaves its cell empty and without a tap area.
    if (still->isLoaded()) {
        still->stretchTo(stillSize_);
        addChild(createTapArea(stillSize_, [this, still] {
            showEnlarged(*still, this);
        }))->setPosition(still->position());
    }
}

}  // namespace velunar
