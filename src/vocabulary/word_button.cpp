/*
 * Builds one subtitle word as a touchable widget, with its underline, its band and, at the start
 * of an explanation, a video icon to its left. Both touch targets pass through one listener, which
 * acts in the phase and the layer that the shared behaviour names. A touch on the word opens its
 * card and a touch on the icon opens the video balloon. Open cards are counted, and outside an
 * expression that count lights or fades the band. The word must be built before the icon, which
 * takes its height from it.
 */
#include "vocabulary/word_button.h"

#include "core/string_utils.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/notify.h"
#include "ui/dotted_line.h"
#include "ui/elements.h"
#include "ui/node_utils.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

constexpr Color3B kExplainedTextColor{131, 160, 240};
constexpr Color3B kExpressionBandColor{39, 154, 204};
constexpr std::uint8_t kExpressionBandOpacity = 102;
constexpr Color3B kOpenBandColor{37, 186, 115};
constexpr double kBandFadeSeconds = 0.42;
constexpr Vec2 kShadowOffset{3, -3};

/// The distance between two dots of the underline, as a share of a space.
constexpr float kDotPitch = 0.8F;

/// As a share of the word's height.
constexpr double kIconAreaWidth = 1.1;

constexpr int kCardZ = 15;
constexpr char kCardName[] = "WordInfoBaloon";

// Compares addresses, not texts, so a word that occurs twice in the line is still told apart. The
// token needs a parent.
bool isLastChild(const SubtitleToken& token) {
    return token.parent->children.back().get() == &token;
}

/// Whether the token is the first word of an explanation, directly or inside an expression there.
bool beginsExplanation(const SubtitleToken& token) {
    if (!token.explanation) {
        return false;
    }
    // The explanation must have at least one child here, since `front()` has no answer for an
    // empty list.
    const SubtitleToken& first = *token.explanation->children.front();
    return &first == &token || (!first.children.empty() && first.children.front().get() == &token);
}

/// An expression's band runs on through the spaces between its words.
Sprite* createBand(const SubtitleToken& token, Size wordSize, float spaceWidth) {
    // The word's size includes its trailing space. With a word 60 wide and a space of 10, the band
    // is 60 wide inside an expression, but 50 for the expression's last word or for a word outside
    // one.
    const bool coversSpace = token.expression && !isLastChild(token);
    auto* band = createIcon("1x1.png", token.expression ? kExpressionBandColor : kOpenBandColor);
    band->stretchTo({wordSize.width - (coversSpace ? 0 : spaceWidth), wordSize.height});
    // Outside an expression the band starts invisible, and `countOpenCards` fades it in.
    band->setOpacity(token.expression ? kExpressionBandOpacity : 0);
    return band;
}

}  // namespace

std::shared_ptr<const WordButton::Shared> WordButton::share(const WordStyle& style,
                                                            const WordBehaviour& behaviour) {
    // The space is measured once for the block, in the font that its words share, rather than
    // again for each button.
    const float spaceWidth = makeRef<Label>(" ", style.fontName, style.fontSize)->width();
    return std::make_shared<const Shared>(Shared{style, behaviour, spaceWidth});
}

WordButton::WordButton(const SubtitleToken& token, std::shared_ptr<const Shared> shared)
    : shared_(std::move(shared)),
      text_(token.text),
      expressionForm_(token.expression ? token.expression->attribute(SubtitleToken::kBase) : ""),
      isInExpression_(token.expression != nullptr) {
    addWord(token);
    if (beginsExplanation(token)) {
        addVideoIcon(token.explanation->attribute(SubtitleToken::kUrl));
    }
    // Without an icon the word stays at x 0. With one, a word 60 wide and 40 high has an icon area
    // of 44, so the button becomes 104 wide.
    Layout::setContentSize({word_->x() + word_->width(), word_->height()});
}

void WordButton::addWord(const SubtitleToken& token) {
    const WordStyle& style = shared_->style;
    const Color3B color = token.explanation ? kExplainedTextColor : style.textColor;
    auto* label = Label::create(text_ + " ", style.fontName, style.fontSize, color);
    if (style.shadow) {
        label->setShadow(*style.shadow, kShadowOffset);
    }
    const float spaceWidth = shared_->spaceWidth;
    // The label ends in a space, which is taken off here so that the dots stop under the last
    // letter.
    const float textWidth = label->width() - spaceWidth;

    word_ = addChild(Layout::create(label->contentSize()));
    // Goes in before the label, so that the text is drawn over the band.
    band_ = addAt(*word_, createBand(token, label->contentSize(), spaceWidth), anchor::kBottomLeft, {});
    addCentered(*word_, label);
    addAt(*word_, createDottedLine(textWidth, kDotPitch * spaceWidth, color), anchor::kBottom,
          {textWidth / 2, 0});
    onActingTouch(*word_, [this](Node& layer) { openCard(layer); });
}

void WordButton::addVideoIcon(const std::string& url) {
    const float height = word_->height();
    auto* icon = addChild(Layout::create({kIconAreaWidth * height, height}));
    // Lets a touch on the icon also reach what lies beneath it.
    icon->setSwallowsTouches(false);
    addAt(*icon, iconOfHeight("ZudedeVuvorodVelunar/videoeexplan_subtitles.png", height), anchor::kBottomLeft,
          {});
    // Makes room for the icon; the constructor reads this x when it sets the button's size.
    word_->setX(icon->width());

    // The url is captured by value because the parameter is a reference that need not outlive this
    // call.
    onActingTouch(*icon, [this, icon, url](Node& layer) {
        logLine("video btn");
        // The video balloon reports opening and closing as a card does, but it is not counted, so
        // it leaves the band alone.
        notify(shared_->behaviour.onOpen);
        NodeUtils::showVideoExplanationBaloon(&layer, icon, url,
                                              [onClosed = shared_->behaviour.onClosed] { notify(onClosed); });
    });
}

void WordButton::onActingTouch(Widget& widget, std::function<void(Node& layer)> action) {
    widget.setTouchEnabled(true);
    // The listener does nothing once the button is gone, so `action` may use the button's members.
    widget.addTouchEventListener(
        whileAlive(this, [this, action = std::move(action)](Widget*, TouchPhase phase) {
            const WordBehaviour& behaviour = shared_->behaviour;
            // The behaviour holds the layer weakly. Locking it keeps it alive through the action,
            // and a touch after the layer has gone is ignored.
            if (const RefPtr<Node> layer = behaviour.balloonLayer.lock();
                layer && phase == behaviour.actingPhase) {
                action(*layer);
            }
        }));
}

void WordButton::openCard(Node& layer) {
    const WordBehaviour& behaviour = shared_->behaviour;
    logLine("btn touched! %s", text_.c_str());
    countOpenCards(+1);
    notify(behaviour.onOpen);

    auto* card = WordInfoBaloon::create(word_, {.word = TavrikStringUtils::clearString(text_),
                                                .post_id = behaviour.postId,
                                                .piece_index = behaviour.pieceIndex,
                                                .expression_form = expressionForm_});
    // The two halves have different lifetimes: the count belongs to the button and is skipped if
    // that is gone, while `onClosed` is a copy and is still called.
    card->setClosedCallback(
        [uncount = whileAlive(this, &WordButton::countOpenCards), onClosed = behaviour.onClosed] {
            uncount(-1);
            notify(onClosed);
        });
    // Passing on an empty function would replace the card's default, which adds the word to the
    // server's dictionary.
    if (behaviour.addWord) {
        card->setupCustomAddToDictFunction(behaviour.addWord);
    }
    if (behaviour.isWordAdded) {
        card->setupCustomCheckWordInDictFunction(behaviour.isWordAdded);
    }
    card->setupAddedWordCallback(behaviour._added_word_callback);
    card->setName(kCardName);
    // Opening comes last because it starts the lookup, and the content is built from the functions
    // set above.
    layer.addChild(card, kCardZ)->openSmallBaloon();
}

// Takes +1 for a card that opens and -1 for one that closes. A plain flag would go dark when a
// second card opens before the first reports its closing; the count goes 1, 2, 1 and the band
// stays lit.
void WordButton::countOpenCards(int change) {
    openCards_ += change;
    // The band of an expression is permanently visible, so only the count changes.
    if (isInExpression_) {
        return;
    }
    const bool isLit = openCards_ > 0;
    logLine("%s", isLit ? "set green_back visible!" : "set green_back invisible");
    // A fade that is still running would otherwise work against the new one.
    band_->stopAllActions();
    band_->runAction(isLit ? act::fadeIn(kBandFadeSeconds) : act::fadeOut(kBandFadeSeconds));
}

}  // namespace velunar
