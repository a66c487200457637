/*
 * Supplies the sheet, the spacing and the closing cross for popups that consist of a single sheet.
 * Sizes derive from the sheet's height, and that in turn from the visible screen, so the sheet
 * must have its size before the cross is added.
 */
#include "ui/sheet_popup.h"

#include "engine/scene/stage.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

constexpr double kWhiteSheetShareOfScreen = 0.9;

// Shares of the sheet's height.
constexpr float kGap = 0.03F;
constexpr double kCloseButtonSide = 0.15;

}  // namespace

Layout* SheetPopup::createWhiteSheet() {
    Layout* sheet = Layout::create(visibleSize() * kWhiteSheetShareOfScreen);
    // Without the picture the sheet is still returned at its full size, only with no paper behind
    // its content.
    if (Node* paper = NineSlice::create("ZudedeVuvorodVelunar/Baloon_white.png", sheet->contentSize())) {
        addCentered(*sheet, paper);
    }
    return sheet;
}

float SheetPopup::gapOf(const Node& sheet) {
    return sheet.height() * kGap;
}

Sprite* SheetPopup::addCloseCross(Node& sheet, const Cross& cross, Callback beforeClosing) {
    const Vec2 corner = sheet.contentSize().at(anchor::kTopRight);
    const float gap = gapOf(sheet);
    Sprite* icon = iconOfHeight(cross.picture, sheet.height() * cross.shareOfHeight, cross.tint);
    addAt(sheet, icon, anchor::kTopRight, corner - Vec2{gap, gap});

    // The tap area is larger than the icon and reaches into the corner. On a sheet 600 high it is
    // 90 wide, while the default icon covers the stretch from 18 to 60.
    const double side = sheet.height() * kCloseButtonSide;
    Button* button = addAt(sheet, Button::createArea({side, side}), anchor::kTopRight, corner);
    onFirstTap(*button, [this, beforeClosing = std::move(beforeClosing)] {
        notify(beforeClosing);
        close();
    });
    return icon;
}

}  // namespace velunar
