/*
 * Builds the popup that asks for a rating and passes the answer to the controller. `init` stacks
 * mascot, stars, texts and two buttons from the top down, then opens the sheet at its own size.
 * There are three ways out with different effects: the cross restarts the cool-down, the rating
 * button ends the offer, and the dislike button silences it for the current version.
 */
#include "controller/rate_us_popup.h"

#include <algorithm>

#include "controller/controller.h"
#include "core/deployment.h"
#include "engine/bridge/platform.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

constexpr int kStarCount = 5;
constexpr float kGapsAboveButtons = 3;

// Shares of the sheet's height.
constexpr double kMascotHeight = 0.25;
constexpr double kCrossHeight = 0.08;

// Shares of the sheet's width.
constexpr double kStarWidth = 0.09;
constexpr double kStarPitch = 0.1;
constexpr double kRequestWidth = 0.95;
constexpr Size kButtonSize{0.66, 0.1};
constexpr double kButtonCornerRadius = 0.015;

Node* createStars(float sheetWidth) {
    Node* row = Node::create();
    for (int i = 0; i < kStarCount; ++i) {
        Sprite* star = iconOfWidth("ZudedeVuvorodVelunar/icon_star.png", sheetWidth * kStarWidth);
        // The pitch exceeds the star's width by 0.01 of the sheet. On a sheet 1000 wide, stars of
        // 90 stand at 0, 100, 200, 300 and 400 in a row 500 wide.
        addAt(*row, star, anchor::kBottomLeft, {sheetWidth * kStarPitch * i, 0});
        // Set inside the loop because the height comes from a star. Without a size, the row could
        // not be centred or have the next item placed below it.
        row->setContentSize({sheetWidth * kStarPitch * kStarCount, star->scaledSize().height});
    }
    return row;
}

Label* createText(const char* text) {
    return regularLabel(text, NodeUtils::getFontSize(FontSize::Step3), kBlack);
}

ColorButton::Option buttonOption(Color3B color, const char* text, float sheetWidth) {
    return ColorButton::plainOption(color, text, NodeUtils::getFontSize(FontSize::Step2),
                                    sheetWidth * kButtonCornerRadius);
}

ColorButton* createRateButton(Size size, float sheetWidth) {
    ColorButton::Option option = buttonOption(palette::kButton, "Поставить оценку", sheetWidth);
    option.font = kBoldFont;
    return ColorButton::createWithOption(size, option);
}

ColorButton* createDislikeButton(Size size, float sheetWidth, Color3B outline) {
    ColorButton::Option option = buttonOption(kWhite, "Мне не нравится приложение", sheetWidth);
    option.textColor = kBlack;
    option.shadow = false;
    ColorButton* button = ColorButton::createWithOption(size, option);
    // The button is white on a white sheet and has no shadow, so the border is what shows its
    // edge.
    button->addBorder(outline);
    return button;
}

}  // namespace

bool RateUsPopup::init() {
    if (!CenterBaloon::init()) {
        return false;
    }
    Layout* sheet = createWhiteSheet();
    const auto [width, height] = sheet->contentSize();
    addCloseCross(*sheet, {.picture = "ZudedeVuvorodVelunar/cross.png", .shareOfHeight = kCrossHeight},
                  [] { VelunarController::getInstance()->updateRateUsLastShowedTime(); });

    // `bottom` belongs to the lambda and keeps its value between calls, hence `mutable`: it starts
    // at the sheet's top and moves to the lower edge of the item just added. The calls must
    // therefore run in visual order. The item comes back with its own type, so that `onTap` can
    // follow directly.
    auto addBelow = [sheet, bottom = height]<typename T>(T* item, float gaps = 1) mutable {
        addAt(*sheet, item, anchor::kTop, {sheet->width() / 2, bottom - gaps * gapOf(*sheet)});
        bottom = item->boundingBox().bottom();
        return item;
    };
    addBelow(iconOfHeight("ZudedeVuvorodVelunar/zummo_wrapped_in_circle.png", height * kMascotHeight));
    addBelow(createStars(width));
    addBelow(createText("Вам нравится наше приложение?"));
    const Label* request =
        addBelow(wrapped(createText("Будем признательны, если вы поставите оценку и напишите отзыв"),
                         width * kRequestWidth, TextAlignment::Center));

    // On a wide screen, buttons of the full height would hang out of the sheet.
    const float roomForButtons = request->boundingBox().bottom() - (kGapsAboveButtons + 2) * gapOf(*sheet);
    // The room leaves out five gaps: three above the first button, one between the two and one
    // below. If the request ends at 200 and a gap is 10, 150 remain, so a button is at most 75
    // high, even where a width of 1000 would ask for 100.
    const Size buttonSize{width * kButtonSize.width,
                          std::min(width * kButtonSize.height, roomForButtons / 2)};
    addBelow(createRateButton(buttonSize, width), kGapsAboveButtons)->onTap([this] { rate(); });
    addBelow(createDislikeButton(buttonSize, width, kGrey))->onTap([this] { dislike(); });

    setBackground(sheet);
    openWithSize(sheet->contentSize());
    return true;
}

void RateUsPopup::rate() {
    openUrl(storePageOf(deployment().storeId));
    // The tap ends the offer, whether or not a rating is then left in the store.
    VelunarController::getInstance()->disableRateUsPopup();
    close();
}

void RateUsPopup::dislike() {
    VelunarController::getInstance()->setDislikeVersion();
    close();
}

}  // namespace velunar
