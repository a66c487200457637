/*
 * Holds the two subtitle lines as named children of a shade that fades out upwards. `addLines`
 * creates or takes them in, and `arrange` finds them by name, so it can also be called on a panel
 * that has none. The Russian line is placed first, because the English one stands on it.
 */
#include "player/subtitle_panel.h"

#include "engine/scene/stage.h"
#include "player/player_look.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr Color3B kShade{20, 20, 20};
constexpr std::uint8_t kShadeAtBottom = 242;
constexpr Vec2 kUpwards{0, 10};
constexpr double kLineWidthShare = 0.95;
constexpr double kRussianLineLift = 24.9999;  // layout units

}  // namespace

SubtitlePanel::SubtitlePanel() : GradientLayer({kShade, kShadeAtBottom}, {kShade, 0}, kUpwards) {
    setContentSize({visibleSize().width, visibleSize().height / 2});
}

float SubtitlePanel::lineWidth() const {
    return static_cast<float>(width() * kLineWidthShare);
}

void SubtitlePanel::addLines(Node* englishWords, const std::string& russianText, float russianFontSize) {
    Label* const russian = regularLabel(russianText, russianFontSize, kRussianLineColor);
    // Only a line that is too wide gets a fixed width and wraps; a shorter one keeps its own.
    if (russian->width() > lineWidth()) {
        russian->setDimensions({lineWidth(), 0});
    }
    russian->setAlignment(TextAlignment::Center);
    addChild(russian)->setName(kRussianName);
    addChild(englishWords)->setName(kEnglishName);
}

void SubtitlePanel::arrange(Languages shown) {
    float englishBottom = 0;
    if (Node* const russian = childByName(kRussianName)) {
        russian->setVisible(shown.russian);
        russian->place(anchor::kBottom, {width() / 2, units(kRussianLineLift)});
        // The Russian line is anchored at its bottom, so this sum is its top edge. While it is
        // hidden, the English line drops to the panel's lower edge.
        englishBottom = shown.russian ? russian->y() + russian->height() : 0;
    }
    if (Node* const english = childByName(kEnglishName)) {
        english->setVisible(shown.english);
        english->place(anchor::kBottom, {width() / 2, englishBottom});
    }
}

}  // namespace velunar
