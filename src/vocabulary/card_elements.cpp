/*
 * Holds the building blocks of the word card: lengths, labels, green buttons and titled page
 * views. The pieces share their fonts, colours and proportions here, so that the parts of the card
 * look alike. The functions that add to a node rely on its size being set, because positions and
 * icon sizes are computed from it.
 */
#include "vocabulary/card_elements.h"

#include "engine/scene/stage.h"
#include "ui/page_view_extended.h"

namespace velunar {
using namespace engine;
namespace {

/// As a share of its button's side.
constexpr double kSoundIconHeight = 0.42;

constexpr Color3B kPageCircleColor{196, 196, 196};
constexpr float kPageCirclesPercentY = 5;

}  // namespace

float diagonals(double share) {
    // A screen of 600 by 800 has a diagonal of 1000 held either way, so a share of 0.05 is 50 on
    // both.
    return static_cast<float>(share * visibleSize().diagonal());
}

Label* cardLabel(std::string text, FontSize size, Color3B color) {
    return regularLabel(std::move(text), NodeUtils::getFontSize(size), color);
}

Label* boldCardLabel(std::string text, FontSize size) {
    return boldLabel(std::move(text), NodeUtils::getFontSize(size), kBlack);
}

Label* confined(Label* label, Size room) {
    if (label->width() > room.width) {
        // A height of 0 leaves the label free to grow by as many lines as wrapping needs.
        label->setDimensions({room.width, 0});
    }
    // Checked after the width, because wrapping adds height. In a room of 200 by 60, a label that
    // wraps to 90 high is fixed at 60.
    if (label->height() > room.height) {
        label->setDimensions({label->width(), room.height});
        label->setVerticalAlignment(VerticalAlignment::Center);
    }
    return label;
}

ColorButton* createGreenButton(Size size, double cornerRadius) {
    return ColorButton::createWithOption(size,
                                         ColorButton::plainOption(palette::kButton, "", 0, cornerRadius));
}

ColorButton* createSoundButton(double side, double cornerRadius, const std::string& picture) {
    auto* button = createGreenButton({side, side}, cornerRadius);
    addCentered(*button, iconOfHeight(picture, kSoundIconHeight * button->height()));
    return button;
}

PageViewExtended* addTitledPages(Node& band, const std::string& title, double width, double scrollThreshold) {
    const double pagesHeight = kBandPagesHeight * band.height();
    // The title is centred in the strip above the pages: in a band 200 high the pages take 180,
    // and the title stands at 190.
    addAt(band, cardLabel(title, FontSize::Step2), anchor::kLeft, {0, (pagesHeight + band.height()) / 2});

    auto* pages = addAt(band, PageViewExtended::create(), anchor::kBottomLeft, {});
    pages->setContentSize({width, pagesHeight});
    pages->setScrollThreshold(scrollThreshold);
    pages->setCirclesPositionPercentY(kPageCirclesPercentY);
    // Circles take their colour when their page is added, so this must come before the caller's
    // first page.
    pages->setCirclesColor(kPageCircleColor);
    return pages;
}

}  // namespace velunar
