/*
 * Opens the bubble beside the word and fills it with a sound button, the translation, a link to
 * the big form and the add button. The bubble opens at a fixed size with a loader. Once the word
 * is there, the content is built out of sight, the body grows to fit it, and only then is it
 * shown. The first speaker is heard as soon as the content is built.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "ui/loaders.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/phrase_audio.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

/// The loading layout, as a share of the bubble.
constexpr double kLoadingSize = 0.9;

/// Each part takes this much more room than its own size, and so does the content in the bubble.
constexpr double kSpacing = 1.2;

// In diagonals.
constexpr double kButtonHeight = 0.05;
constexpr double kAddButtonWidth = 0.15;

// The most that the translation takes of the screen.
constexpr double kTextWidth = 0.4;
constexpr double kTextHeight = 0.25;

constexpr Color3B kLinkColor{0, 173, 240};

// Limited to a share of the screen, so that a long translation cannot make the bubble outgrow it.
Label* createTranslationLine(const WordInfo& info) {
    const Size screen = visibleSize();
    return confined(
        cardLabel(info.article + " " + info.word_base_word + " - " + info.translation, FontSize::Step3),
        {kTextWidth * screen.width, kTextHeight * screen.height});
}

}  // namespace

void WordInfoBaloon::openSmallBaloon() {
    auto* loading = Layout::create(_small_size * kLoadingSize);
    addCentered(*loading, ZudedeVuvorodLoader::create());
    // Set before `open`, so that the end of the opening cannot be missed.
    setOpenedCallback([this] {
        _opened = true;
        showContentIfReady(false);
    });
    // A known word is taken at once, but its content still waits for the callback above.
    startDownload(false);
    open(_small_size, loading);
}

void WordInfoBaloon::showSmallBaloonContent() {
    logLine("popup base word = %s", _word_info.word_base_word.c_str());
    _background->removeAllChildren();
    Layout* content = _background->addChild(createSmallContent());
    // Already in the body but hidden, because the body is stretched while it grows and would
    // distort it.
    content->setVisible(false);
    // Acts as a finished touch on the sound button, so the word is spoken without a tap.
    speaker(nullptr, TouchPhase::Ended);

    const Size size = content->contentSize() * kSpacing;
    Vec2 position;
    Vec2 anchorPoint;
    Vec2 trianglePosition;
    // Fills in the three values declared above for a body of this size; the triangle and the
    // growth both depend on them.
    correctBaloonPosition(size, position, anchorPoint, trianglePosition);
    _triangle->setPosition(trianglePosition);
    growBody(size, anchorPoint, position, [content = RefPtr(content), size] {
        // The centre is worked out from the final size, which the body has by the time this runs.
        content->place(anchor::kCenter, size.center());
        content->setVisible(true);
    });
}

Layout* WordInfoBaloon::createSmallContent() {
    Widget* sound = createSpeakerButton();
    Label* line = createTranslationLine(_word_info);
    Widget* link = createOtherMeaningsLink();
    Layout* add = createAddToDictButton({diagonals(kAddButtonWidth), diagonals(kButtonHeight)});

    // A line that has wrapped many times pushes the link down rather than running into it.
    const double soundRoom = kSpacing * sound->height();
    const double overflow = std::max(0.0, line->height() - soundRoom);
    // With that overflow, a link of 20 and an add button of 40 make the content 172 high; a short
    // line would make it 120.
    const Size size{std::max(kSpacing * line->width() + sound->width(), kSpacing * add->width()),
                    soundRoom + overflow + kSpacing * (link->height() + add->height())};
    // The button and the line share this middle. In the example it is 126, so the line ends at 76,
    // just above the link, whose top is at 72.
    const double lineY = size.height - (sound->height() + overflow) / 2;

    auto* content = Layout::create(size);
    addAt(*content, sound, anchor::kLeft, {0, lineY});
    addAt(*content, link, anchor::kTopLeft, {0, size.height - soundRoom - overflow});
    // A height serves as an x here, which works because the sound button is square.
    addAt(*content, line, anchor::kLeft, {soundRoom, lineY});
    addAt(*content, add, anchor::kBottom, {size.width / 2, 0});
    return content;
}

Widget* WordInfoBaloon::createSpeakerButton() {
    const float side = diagonals(kButtonHeight);
    auto* button = Button::createArea({side, side});
    addCentered(*button, iconOfHeight("icon_sound.png", side));
    // Passes on every phase of the touch; `speaker` itself picks out the end.
    button->addTouchEventListener([this](Widget* sender, TouchPhase phase) { speaker(sender, phase); });
    return button;
}

Widget* WordInfoBaloon::createOtherMeaningsLink() {
    auto* link = Button::create();
    link->setTitle("Другие значения", kRegularFont, NodeUtils::getFontSize(FontSize::Step2), kLinkColor);
    NodeUtils::underlineDotslabel(link, kLinkColor);
    link->onTap([this] { morphBaloonToBig(); });
    return link;
}

void WordInfoBaloon::speaker(Widget* /*sender*/, TouchPhase phase) {
    const std::vector<Speaker>& speakers = _word_info.speakers;
    // The check for an empty list also keeps the remainder below from dividing by zero.
    if (phase != TouchPhase::Ended || speakers.empty()) {
        return;
    }
    // Wraps before use rather than after the increment: with three speakers the index goes 0, 1,
    // 2, and the 3 left behind becomes 0 at the next touch.
    _current_dictor %= speakers.size();
    logLine("current word info =%s ", _word_info.word_base_word.c_str());
    AudioFragmentPlayManager::getInstance()->requestAudioPhrase(speakers[_current_dictor].audio_url,
                                                                static_cast<int>(_current_dictor));
    ++_current_dictor;
}

}  // namespace velunar
