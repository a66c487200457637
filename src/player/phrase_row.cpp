/*
 * Builds one row of the phrase list: the speaker on the left, the words with their translation in
 * the middle and a sound button on the right. createPhraseRow makes the two outer parts first,
 * since the text gets the width they leave. The text's height is known only once the translation
 * is appended, and it then decides the height of the row. Taps go to the caller's handlers, which
 * are moved into the buttons.
 */
#include "player/phrase_row.h"

#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "player/player_look.h"
#include "ui/button_cool_effect.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

// Shares of the screen's height.
constexpr double kSpeakerBoxShare = 0.2;
constexpr double kPhotoShare = 0.15;
constexpr double kTextIndentShare = 0.04;

// Shares of the panel's size.
constexpr double kSoundWidthShare = 0.1;
constexpr double kSoundRightShare = 0.95;
constexpr double kTranslationGapShare = 0.1;

constexpr double kPlayIconShare = 0.8;   // of the speaker's box
constexpr double kTextWidthShare = 0.9;  // of the room between the speaker and the sound button
constexpr double kTallTextPadding = 1.2;
constexpr double kSoundPressZoom = 0.02;
constexpr Color4B kGlow{20, 20, 20, 100};

Node* createSpeakerPicture(const HeroInfo& hero, float boxSide) {
    // The photo is shown only for a speaker with both names and a picture. Otherwise a play icon
    // takes its place, at 80% of the box's height.
    if (hero.en.empty() || hero.ru.empty() || hero.photo.empty()) {
        return iconOfHeight("ZudedeVuvorodVelunar/play copy.png", boxSide * kPlayIconShare);
    }
    const double side = visibleSize().height * kPhotoShare;
    return NodeUtils::getSpriteFromURL(hero.photo, {side, side});
}

Node* createSpeakerBox(const HeroInfo& hero, std::function<void()> onTap) {
    const double side = visibleSize().height * kSpeakerBoxShare;
    Layout* const box = Layout::create({side, side});
    addCentered(*box, createSpeakerPicture(hero, box->height()));
    box->onTap(std::move(onTap));
    return box;
}

Node* createSoundButton(double width, std::function<void()> onTap) {
    Button* const button = ButtonCoolEffect::create({.normal = "ZudedeVuvorodVelunar/sound_scenario.png"});
    button->scaleToWidth(width);
    button->setPressZoom(kSoundPressZoom);
    button->onTap(std::move(onTap));
    return button;
}

void appendTranslation(Layout& words, const std::string& text, float width, double gap) {
    Label* const label =
        wrapped(regularLabel(text, NodeUtils::getFontSize(FontSize::Step3), kRussianLineColor), width);
    // The label sits at the bottom of a block that is taller by the gap, which keeps the
    // translation off the line above it.
    Layout* const block = Layout::create({label->width(), gap + label->height()});
    addAt(*block, label, anchor::kBottomLeft, {});
    words.addChild(block);
    // The block's height is added by hand, because createPhraseRow measures the row by the height
    // of words.
    words.setContentSize({words.width(), words.height() + block->height()});
}

Node* createRowBackground(Size size) {
    Node* const row = Button::createArea(size);
    // Additive blending lightens what lies behind the row instead of covering it.
    row->addChild(ColorLayer::create(kGlow, size))->setBlend(Blend::Additive);
    return row;
}

}  // namespace

Node* createPhraseRow(const SubtitleInfo& line, Size panelSize, PhraseRowHandlers handlers) {
    // watch and listen are moved out one by one, so createWords is still intact when it is called
    // below.
    Node* const speaker = createSpeakerBox(line.hero, std::move(handlers.watch));
    Node* const sound = createSoundButton(panelSize.width * kSoundWidthShare, std::move(handlers.listen));

    const double textLeft = speaker->width() + visibleSize().height * kTextIndentShare;
    // The button is scaled, so its scaled size counts. With a panel 1000 wide, text starting at
    // 120 and a button of 100, the text gets (1000 - 220) * 0.9 = 702 and ends at 822. The
    // button's right edge is at 950, so it starts at 850 and 28 stay free between them.
    const auto textWidth =
        static_cast<float>((panelSize.width - textLeft - sound->scaledSize().width) * kTextWidthShare);
    Layout* const text = handlers.createWords(textWidth, NodeUtils::getFontSize(FontSize::Step4));
    appendTranslation(*text, line.ru, textWidth, panelSize.height * kTranslationGapShare);

    // Only text taller than the speaker's box gets padding: beside a box of 100, text of 150 makes
    // a row of 180, and text of 90 a row of 100.
    const double height =
        text->height() > speaker->height() ? text->height() * kTallTextPadding : speaker->height();
    Node* const row = createRowBackground({panelSize.width, height});
    addAt(*row, speaker, anchor::kLeft, {0, height / 2});
    addAt(*row, text, anchor::kLeft, {textLeft, height / 2});
    addAt(*row, sound, anchor::kRight, {panelSize.width * kSoundRightShare, height / 2});
    return row;
}

}  // namespace velunar
