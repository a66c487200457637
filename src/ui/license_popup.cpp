/*
 * Fills a white sheet with a close cross and, below it, a scroll view holding the text read from a
 * file. The cross is placed first, because its lower edge decides how much height the text gets.
 */
#include "ui/license_popup.h"

#include "engine/storage/files.h"
#include "engine/widgets/scroll_view.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

constexpr char kAgreementFile[] = "ZudedeVuvorodVelunar/license.txt";

/// A short text gets a container that is only just higher than the room for it.
constexpr float kSlack = 0.001F;

ScrollView* createAgreement(float sheetWidth, float availableHeight, float gap) {
    // A file that cannot be read gives an empty text, not a failure.
    Label* text = regularLabel(files::read(kAgreementFile).value_or(""),
                               NodeUtils::getFontSize(FontSize::Step2), kBlack);
    wrapped(text, sheetWidth - 4 * gap);

    const float width = sheetWidth - 2 * gap;
    // A text 600 high, with 400 available and a gap of 20, gets a container 620 high in a view of
    // 380; its top at 600 leaves the gap above it.
    const float innerHeight =
        text->height() > availableHeight ? text->height() + gap : availableHeight + kSlack;
    ScrollView* view = NodeUtils::createScrollView(Axis::Vertical, {width, availableHeight - gap},
                                                   {width, innerHeight}, /*bounce=*/true);
    addAt(*view, text, anchor::kTopLeft, {0, innerHeight - gap});
    return view;
}

}  // namespace

bool LicensePopup::init() {
    if (!CenterBaloon::init()) {
        return false;
    }
    Layout* sheet = createWhiteSheet();
    const float gap = gapOf(*sheet);
    const float textTop = addCloseCross(*sheet, {})->boundingBox().bottom() - gap;
    addAt(*sheet, createAgreement(sheet->width(), textTop, gap), anchor::kTop, {sheet->width() / 2, textTop});

    setBackground(sheet);
    openWithSize(sheet->contentSize());
    return true;
}

}  // namespace velunar
