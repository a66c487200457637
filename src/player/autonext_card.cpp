/*
 * Builds a card that announces the next episode and moves on to it after a countdown. The
 * constructor lays out a header with the countdown and a body with the episode's name and two
 * buttons, then starts two independent actions: one calls goOn after the full delay, the other
 * rewrites the number once a second. The number shown lives in the label's tag and does not decide
 * when goOn is called. slideIn is a separate step, because it needs the position of the screen's
 * edge from the caller.
 */
#include "player/autonext_card.h"

#include "engine/actions/actions.h"
#include "player/player_look.h"
#include "ui/color_button.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

// Large units.
constexpr double kWidth = 288.33218;
constexpr double kHeight = 183.3326;
constexpr double kHeaderHeight = 54.99978;
constexpr double kLift = 16.6666;
constexpr double kSpacing = 12.49995;
constexpr double kButtonWidth = 123.33284;
constexpr double kButtonHeight = 33.3332;
constexpr double kButtonOffset = 4.16665;

// Layout units.
constexpr double kTextSize = 20.83325;
constexpr double kButtonRadius = 8.3333;
// How far the card ends up beyond the right edge after sliding in.
constexpr double kOverhang = 0.009375;

constexpr double kTitleWidthShare = 0.95;
constexpr double kSlideSeconds = 0.5;
constexpr Color3B kCountdownColor{225, 228, 231};
constexpr Color3B kCancelColor{161, 177, 190};

void addEpisodeName(Node& body, const SerialSeasonEpisodeInfo& episode) {
    const Label* const numbers =
        addAt(body, boldLabel(episodeNumbersText(episode), units(kTextSize), kSheetTextColor), anchor::kTop,
              {body.width() / 2, body.height() - largeUnits(kSpacing)});

    // The title hangs from the bottom edge of the numbers, so those have to be placed first. Its
    // box takes 95% of the body's width, 380 of 400 for example, and keeps the height that the
    // label already had.
    Label* const title = regularLabel('"' + episode.title_en + '"', units(kTextSize), kSheetTextColor);
    title->setAlignment(TextAlignment::Center);
    title->setDimensions({body.width() * kTitleWidthShare, title->height()});
    addAt(body, title, anchor::kTop, {numbers->x(), numbers->boundingBox().bottom() - largeUnits(kSpacing)});
}

Node* createButton(const std::string& text, Color3B color, std::function<void()> onTap) {
    ColorButton::Option look = ColorButton::plainOption(color, text, units(kTextSize), units(kButtonRadius));
    look.shadow = false;
    ColorButton* const button =
        ColorButton::createWithOption({largeUnits(kButtonWidth), largeUnits(kButtonHeight)}, look);
    button->onTap(std::move(onTap));
    return button;
}

}  // namespace

AutonextCard::AutonextCard(const SerialSeasonEpisodeInfo& next, int seconds,
                           const std::function<void()>& goOn) {
    setContentSize({largeUnits(kWidth), largeUnits(kHeight)});
    const Sheet sheet = addSheet(*this, largeUnits(kHeaderHeight));

    // countdown_ must be set before showSecondsLeft, which writes to it at once.
    countdown_ = addCentered(*sheet.header, regularLabel({}, units(kTextSize), kCountdownColor));
    countdown_->setAlignment(TextAlignment::Center);
    showSecondsLeft(seconds);
    addEpisodeName(*sheet.body, next);
    addButtons(*sheet.body, goOn);

    // The timer and the button below each call goOn by themselves, so the countdown does not need
    // the button.
    runAction(act::sequence({act::delay(seconds), act::call(goOn)}));
    // Each tick takes one from the tag: a card made with 5 seconds shows 5 at once and 4 after the
    // first second.
    runAction(act::repeatForever(
        act::sequence({act::delay(1), act::call([this] { showSecondsLeft(countdown_->tag() - 1); })})));
}

void AutonextCard::slideIn(float rightEdge, float floor) {
    // The right edge starts one card width too far right, so the left edge just touches rightEdge
    // and the card is out of view. Moving by the overhang less the width brings the right edge to
    // rightEdge plus the overhang.
    place(anchor::kBottomRight, {rightEdge + width(), floor + largeUnits(kLift)});
    runAction(act::moveBy(kSlideSeconds, {units(kOverhang) - width(), 0}));
}

void AutonextCard::addButtons(Node& body, std::function<void()> goOn) {
    // The buttons share this point at the middle of the body and stand off it by 4.16665 each,
    // which makes a gap of 8.3333. Together they take 2 * 123.33284 + 8.3333 = 254.99898 of the
    // card's 288.33218, so wider buttons soon reach its edges.
    const Vec2 between{body.width() / 2, largeUnits(kSpacing)};
    const Vec2 offset{largeUnits(kButtonOffset), 0};
    addAt(body, createButton("Отменить", kCancelColor, [this] { removeFromParent(); }), anchor::kBottomRight,
          between - offset);
    addAt(body, createButton("Перейти", palette::kAccent, std::move(goOn)), anchor::kBottomLeft,
          between + offset);
}

// The tag and the text are set together here, as the next tick counts on from the tag.
void AutonextCard::showSecondsLeft(int seconds) {
    countdown_->setTag(seconds);
    countdown_->setText("Автоматический переход\nк следующей серии через " + std::to_string(seconds));
}

}  // namespace velunar
