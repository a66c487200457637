/*
 * Builds the popup that advertises one of two applications and remembers in the settings whose
 * turn is next. `init` picks the promotion, lays out the sheet and opens it; a tap on the button
 * goes to `install`, which opens the store page and retires that promotion. Creating the popup
 * already uses up a turn, so it should be created just when it is to be shown.
 */
#include "controller/cross_promo_popup.h"

#include "core/deployment.h"
#include "engine/bridge/platform.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

constexpr char kMainEnabledKey[] = "Main_promo_enabled";
constexpr char kSiblingEnabledKey[] = "Dovrin_promo_enabled";
constexpr char kMainTurnKey[] = "show_Main_promo";
constexpr char kSiblingTurnKey[] = "show_Dovrin_promo";
constexpr char kMainPictureKey[] = "Main_promo_pic";

constexpr double kShareOfScreenHeight = 0.95;
// Width divided by height.
constexpr double kPictureAspect = 1.5214522;
constexpr Color3B kInstallColor{80, 185, 112};

// Shares of the sheet.
constexpr double kDescriptionWidth = 0.45;
constexpr Size kInstallSize{0.42, 0.15};
constexpr double kInstallCornerRadius = 0.006;

// A flag that was not stored yet reads as true, so at first both promotions are enabled and it is
// the main one's turn.
bool isSet(const char* key) {
    return Settings::getInstance()->getBool(key, true);
}

Size sheetSize() {
    // The height leads and the width follows: a visible height of 1000 gives a sheet 950 high and
    // about 1445 wide.
    const double height = visibleSize().height * kShareOfScreenHeight;
    return {height * kPictureAspect, height};
}

ColorButton* createInstallButton(Size sheet) {
    ColorButton::Option option =
        ColorButton::plainOption(kInstallColor, "Установить", NodeUtils::getFontSize(FontSize::Step3),
                                 sheet.width * kInstallCornerRadius);
    option.font = kBoldFont;
    return ColorButton::createWithOption(
        {sheet.width * kInstallSize.width, sheet.height * kInstallSize.height}, option);
}

}  // namespace

bool CrossPromoPopup::isNeedShow() {
    return isSet(kMainEnabledKey) || isSet(kSiblingEnabledKey);
}

CrossPromoPopup::TavrikPromo CrossPromoPopup::selectPromo() {
    Settings* settings = Settings::getInstance();
    // The main promotion needs both its turn and its enabled flag. Otherwise the sibling is taken
    // without a look at its own flag, so `isNeedShow` has to be true beforehand.
    const bool isMain = isSet(kMainTurnKey) && isSet(kMainEnabledKey);
    TavrikPromo promo = isMain ? nextMainPromo() : siblingPromo();
    // The turn passes on only if the other promotion is still enabled. After the main one with the
    // sibling enabled, the main turn becomes false and the next call picks the sibling; with the
    // sibling retired, the main one keeps its turn.
    if (isSet(isMain ? kSiblingEnabledKey : kMainEnabledKey)) {
        settings->setBool(kMainTurnKey, !isMain);
        settings->setBool(kSiblingTurnKey, isMain);
    }
    settings->flush();
    return promo;
}

/// Its two pictures take turns.
CrossPromoPopup::TavrikPromo CrossPromoPopup::nextMainPromo() {
    const bool isFirst = Settings::getInstance()->getInt(kMainPictureKey) == 0;
    // A stored 0 gives the first picture and leaves 1, the next time gives the second and leaves
    // 0. `selectPromo` does the flush.
    Settings::getInstance()->setInt(kMainPictureKey, isFirst ? 1 : 0);
    return {
        .title = "Tavrik English",
        .description = "Легкий способ научиться понимать английский на слух",
        .storeAddress = storePageOf(deployment().mainAppStoreId),
        .picture = isFirst ? "ZudedeVuvorodVelunar/main_promo1.png" : "ZudedeVuvorodVelunar/main_promo2.png",
        .enabledKey = kMainEnabledKey,
        .eventName = isFirst ? "Tap_Promo/TE_Preview/Install" : "Tap_Promo/TE_Solve/Install"};
}

CrossPromoPopup::TavrikPromo CrossPromoPopup::siblingPromo() {
    return {.title = "Daruv Urevevu",
            .description = "Уникальная программа для изучения английского языка с нуля",
            .storeAddress = storePageOf(deployment().siblingAppStoreId),
            .picture = "ZudedeVuvorodVelunar/dovrin_promo.png",
            .enabledKey = kSiblingEnabledKey,
            .eventName = "Tap_Promo/Dovrin/Install"};
}

bool CrossPromoPopup::init() {
    if (!CenterBaloon::init()) {
        return false;
    }
    setupPromo(selectPromo());
    openWithSize(sheetSize());
    return true;
}

void CrossPromoPopup::setupPromo(const TavrikPromo& promo) {
    const Size size = sheetSize();
    Layout* sheet = Layout::create(size);
    addAt(*sheet, iconOfWidth(promo.picture, size.width), anchor::kBottomLeft, {});
    addCloseCross(*sheet, {.tint = kWhite});

    Label* title = boldLabel(promo.title, NodeUtils::getFontSize(FontSize::Step7));
    Label* description = wrapped(regularLabel(promo.description, NodeUtils::getFontSize(FontSize::Step2)),
                                 size.width * kDescriptionWidth);
    ColorButton* button = createInstallButton(size);
    // The promotion is captured by value, because the one `init` passes in is a temporary that is
    // gone by the time of a tap.
    button->onTap([this, promo] { install(promo); });

    const float gap = gapOf(*sheet);
    // The items stand in the right half, with their left edges on the middle line. The
    // description, 0.45 of the width, thus ends at 0.95 of it.
    float top = size.height - 6 * gap;
    // The list type is spelled out because labels and a button have no common type to deduce.
    for (Node* item : std::initializer_list<Node*>{title, description, button}) {
        addAt(*sheet, item, anchor::kTopLeft, {size.width / 2, top});
        // With a gap of 10, an item 40 high puts the next one 60 lower.
        top -= item->height() + 2 * gap;
    }
    setBackground(sheet);
}

void CrossPromoPopup::install(const TavrikPromo& promo) {
    openUrl(promo.storeAddress);
    // The tap alone retires the promotion; whether the application was installed is not checked.
    Settings::getInstance()->setBool(promo.enabledKey, false);
    Settings::getInstance()->flush();
    close();
}

}  // namespace velunar
