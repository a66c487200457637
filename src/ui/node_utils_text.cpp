/*
 * Derives font sizes from the screen, builds buttons and labels from parameter records, and
 * adjusts finished text by underlining or shortening it. Both builders take their size from
 * getFontSize and turn positions counted from the top into the engine's, which count from the
 * bottom.
 */
#include <algorithm>
#include <array>

#include "core/string_utils.h"
#include "engine/graphics/text_layout.h"
#include "engine/scene/stage.h"
#include "ui/dotted_line.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

// The base font size is a share of the longer side of the screen, plus some points.
constexpr double kBaseFontShare = 0.012;
constexpr double kBaseFontExtra = 3;
// One entry for each FontSize step, in the same order. A new step needs its multiplier here, or
// getFontSize returns the base size for it.
constexpr std::array kFontMultipliers{1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 3.5, 4.0};

constexpr double kButtonPressZoom = 0.03;

constexpr double kDotPitch = 0.8;  // widths of a space

constexpr std::string_view kEllipsis = "...";

Vec2 fromTopLeft(Vec2 position) {
    // On a screen 800 high, a y of 100 from the top becomes 700.
    return {position.x, visibleSize().height - position.y};
}

}  // namespace

int NodeUtils::getFontSize(FontSize step) {
    const Size screen = visibleSize();
    // Truncated here and again after the multiplier. A longer side of 1024 gives 15.288, so 15,
    // and Step3 makes 26.25 of it, so 26.
    const int base = truncateToInt(std::max(screen.width, screen.height) * kBaseFontShare + kBaseFontExtra);
    const auto index = static_cast<std::size_t>(step);
    return index < kFontMultipliers.size() ? truncateToInt(base * kFontMultipliers[index]) : base;
}

Button* NodeUtils::createButton(const ButtonParams& params) {
    Button* button = Button::create({.normal = params.image});
    Label* title = button->setTitle(params.title, params.font, getFontSize(params.fontSize), params.color);
    // The title gets the full size of the button, so centring it in its own box also centres it on
    // the button.
    title->setDimensions(params.size);
    title->setAlignment(TextAlignment::Center);
    title->setVerticalAlignment(VerticalAlignment::Center);
    button->setContentSize(params.size);
    button->setNineSliceEnabled(true);
    button->place(params.anchor, fromTopLeft(params.position));
    button->setPressZoom(kButtonPressZoom);
    return button;
}

Label* NodeUtils::createLabel(const LabelParams& params) {
    Label* label = Label::create(params.text, params.font, getFontSize(params.fontSize), params.color);
    label->place(params.anchor, fromTopLeft(params.position));
    return label;
}

void NodeUtils::underlineDotslabel(Button* button, Color4B color) {
    const Label* title = button->title();
    if (!title) {
        return;
    }
    const float space = Label::create(" ", title->fontFile(), title->fontSize())->width();
    // The title's width includes its final space, which must not be underlined. The space is
    // measured in the title's own font and size.
    const float length = title->width() - space;
    const auto pitch = static_cast<float>(kDotPitch * space);
    // Anchored at its middle, the line runs from the button's left edge to length.
    addAt(*button, createDottedLine(length, pitch, color), anchor::kBottom, {length / 2, 0});
}

void NodeUtils::fixLabelWidth(Label* label, float maxWidth) {
    const float shownWidth = label->scaledSize().width;
    // This also keeps a label of no width away from the division below, as long as maxWidth is not
    // negative.
    if (maxWidth >= shownWidth) {
        return;
    }
    // The width is that of what the label draws, which is UTF-8 and may be less than it was given.
    const std::string text = drawableText(label->text());
    // Twenty characters shown 200 wide with a limit of 100 give 10, so 7 characters and the dots
    // remain. If 3 or fewer fit, only the dots are left. Lengths are in UTF-8 characters, so none
    // is cut in half.
    const int fitting = truncateToInt(static_cast<float>(utf8_length(text)) * maxWidth / shownWidth);
    const int ellipsisLength = std::ssize(kEllipsis);
    std::string start = fitting > ellipsisLength ? utf8_substr(text, 0, fitting - ellipsisLength) : "";
    label->setText(start.append(kEllipsis));
}

}  // namespace velunar
