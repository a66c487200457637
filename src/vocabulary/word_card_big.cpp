/*
 * Opens the big form, either directly or by growing the small bubble, and lays out its content.
 * The direct way starts the lookup and shows a loader until the word is there; the other way
 * reuses the word that the small form has already loaded. Both end in the same build step, which
 * cuts the card into four bands according to its orientation and fills them one by one.
 */
#include "engine/base/notify.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "ui/dimmer.h"
#include "ui/loaders.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kOpenSeconds = 0.6;

// In diagonals.
constexpr double kMargin = 0.008;
constexpr double kCloseButtonHeight = 0.03;

// The heights of the translation and of the speakers, each as a share of the card's.
constexpr double kPortraitHeadBand = 0.1;
constexpr double kLandscapeHeadBand = 0.15;

// The width of the examples over their height.
constexpr double kPortraitExamplesAspect = 1.62;
constexpr double kLandscapeExamplesAspect = 0.8 * 1.8;

constexpr Color3B kBackdropColor{247, 247, 247};
constexpr Color3B kDividerColor{223, 223, 223};

// Across the translation band, in heights of that band.
constexpr double kSoundButtonLeft = 0.05;
constexpr double kSoundButtonSide = 0.9;
// The sound button spans 0.05 to 0.95 of these heights, which leaves a gap of 0.15 before the
// word.
constexpr double kWordLeft = 1.1;
// Of this, 1.1 lies to the left of the word, and 0.6 stays free at the right end, where the close
// button is.
constexpr double kRoomForButtons = 1.7;

/// The most that the word takes of the room that it shares with its translation.
constexpr double kWordShare = 0.6;

/// Where the four bands lie in the card.
struct Bands {
    Rect translation;
    Rect speakers;
    Rect meanings;
    Rect examples;
};

// A square card counts as landscape.
bool isPortrait(Size card) {
    return card.width < card.height;
}

// Measures from the bottom left corner, with y going up. A card of 1000 by 600 with a margin of 10
// has 980 by 580 inside. In landscape each head band is then 87 high and 406 remain below them, so
// the speakers start at y 416 and the translation at y 503.
Bands layOutBands(Size card) {
    const float margin = diagonals(kMargin);
    const Vec2 corner{margin, margin};
    const Size inner{card.width - 2 * margin, card.height - 2 * margin};
    const Size head{inner.width, (isPortrait(card) ? kPortraitHeadBand : kLandscapeHeadBand) * inner.height};
    const float rest = inner.height - 2 * head.height;

    Bands bands{.translation = {corner + Vec2{0, rest + head.height}, head},
                .speakers = {corner + Vec2{0, rest}, head}};
    if (isPortrait(card)) {
        // In portrait the width decides: 580 across makes the examples about 358 high at the
        // bottom, and the meanings fill what is left between them and the speakers.
        bands.examples = {corner, {inner.width, inner.width / kPortraitExamplesAspect}};
        bands.meanings = {{margin, bands.examples.top()}, {inner.width, rest - bands.examples.size.height}};
    } else {
        // In landscape the height decides: 406 high makes the examples about 585 wide at the
        // right, and the meanings take the remaining width.
        const double examplesWidth = rest * kLandscapeExamplesAspect;
        bands.meanings = {corner, {inner.width - examplesWidth, rest}};
        bands.examples = {{bands.meanings.right(), margin}, {examplesWidth, rest}};
    }
    return bands;
}

void addIn(Node& card, Node* node, const Rect& area) {
    addAt(card, node, anchor::kBottomLeft, area.origin);
}

void fill(Node& card, const Rect& area, Color3B color) {
    addIn(card, ColorLayer::create(color, area.size), area);
}

void addBackdrops(Node& card, const Bands& bands) {
    // The lower edge of the speakers parts the head of the card from the meanings and examples.
    const float divide = bands.speakers.bottom();
    if (isPortrait(card.contentSize())) {
        const Rect& lowest = bands.examples;
        // Portrait paints one area behind both meanings and examples, inside the margins.
        // Landscape paints the card from edge to edge.
        fill(card, {lowest.origin, {lowest.size.width, divide - lowest.bottom()}}, kBackdropColor);
        return;
    }
    fill(card, {{0, divide}, {card.width(), card.height() - divide}}, kWhite);
    card.addChild(DrawNode::create())->drawLine({0, divide}, {card.width(), divide}, kDividerColor);
    fill(card, {{}, {card.width(), divide}}, kBackdropColor);
}

}  // namespace

void WordInfoBaloon::openBigBaloon() {
    auto* loading = Layout::create(_big_size);
    addCentered(*loading, ZudedeVuvorodLoader::create());
    addCloseButton(*loading);
    loading->setVisible(false);

    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the big form has no pointer, so it only registers.
    IBaloon::open(_big_size, loading);
    // May find the word at once, but `_opened` is still false, so the content waits for the growth
    // to end.
    startDownload(true);
    // The body has to exist before it can be placed, hold the loader or be grown.
    addBody(_big_size);
    _background->place(anchor::kCenter, visibleSize().center());
    addCentered(*_background, loading);
    setTouchEnabled(true);

    notify(_start_open_func);
    // The loader is held by a counted reference so that it still exists when the growth ends.
    _dimmer->growIn(*_background, kOpenSeconds, [this, loading = RefPtr(loading)] {
        loading->setVisible(true);
        _opened = true;
        // If the word has already arrived, the loader is replaced right here. Otherwise it stays
        // until `takeWordInfo` makes the same call.
        showContentIfReady(true);
        notify(_opened_func);
    });
}

void WordInfoBaloon::morphBaloonToBig() {
    if (_closing) {
        return;
    }
    // An addition begun in the small form loses its control here. Its result is still recorded in
    // `_word_info`, from which the new control is built.
    _background->removeAllChildren();
    // The big form sits in the middle of the screen and no longer points at the word.
    _triangle->setVisible(false);
    growBody(_big_size, anchor::kCenter, visibleSize().center(), [this] { showBigBaloonContent(); });
}

void WordInfoBaloon::showBigBaloonContent() {
    Node& card = *_background;
    // Relies on the body having its real size by now; `growBody` sets it before it calls back.
    const Bands bands = layOutBands(card.contentSize());
    // Also removes the loader with its own close button, which is why another is added below.
    card.removeAllChildren();
    addBackdrops(card, bands);
    addIn(card, createTranslationLayout(bands.translation.size), bands.translation);
    addIn(card, createDictorsLayout(bands.speakers.size), bands.speakers);
    addIn(card, createMeaningsLayout(bands.meanings.size), bands.meanings);
    addIn(card, createVideoExamplesLayout(bands.examples.size), bands.examples);
    // Added last, so that it lies above the bands.
    addCloseButton(card);
}

void WordInfoBaloon::addCloseButton(Node& parent) {
    const float margin = diagonals(kMargin);
    auto* button = Button::create({.normal = "X.png"});
    button->scaleToHeight(diagonals(kCloseButtonHeight));
    button->onTap([this] { close(); });
    addAt(parent, button, anchor::kTopRight, {parent.width() - margin, parent.height() - margin});
}

Layout* WordInfoBaloon::createTranslationLayout(const Size& size) {
    auto* band = Layout::create(size);
    const float middle = size.height / 2;
    auto* sound = createSoundButton(kSoundButtonSide * size.height, kCardCornerRadius, "sound.png");
    sound->onTap([this] { playNextDictor(); });
    addAt(*band, sound, anchor::kLeft, {kSoundButtonLeft * size.height, middle});

    // The word and its translation share this width. A band of 980 by 100 leaves 810, of which the
    // word may take 486; a word 200 wide leaves 610 for the translation to wrap in.
    const double room = size.width - kRoomForButtons * size.height;
    auto* word = boldCardLabel(_word_info.article + " " + _word_info.word_base_word, FontSize::Step2);
    addAt(*band, confined(word, {kWordShare * room, size.height}), anchor::kLeft,
          {kWordLeft * size.height, middle});

    auto* translation =
        wrapped(cardLabel(" - " + _word_info.translation, FontSize::Step2), room - word->width());
    // A translation that is too high first gets a smaller font, and is then confined to the band
    // in case that is not enough.
    if (translation->height() > size.height) {
        translation->setFontSize(NodeUtils::getFontSize(FontSize::Step0));
    }
    // Starts at the right edge of the word, which therefore has to be placed first.
    addAt(*band, confined(translation, size), anchor::kLeft, {word->boundingBox().right(), middle});
    return band;
}

}  // namespace velunar
