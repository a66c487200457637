/*
 * Shows the licence popup with the real agreement text, scrolls that text from end to end and then
 * closes the popup, counting how often the close callback runs.
 */
#include "ui/license_popup.h"

#include "engine/storage/files.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine_test.h"

namespace test {
using namespace engine;
using namespace velunar;

namespace {

using LicensePopupTest = EngineTest;

TEST_F(LicensePopupTest, TheWholeAgreementCanBeReadAndTheCrossClosesOnce) {
    LicensePopup* popup = scene().addChild(LicensePopup::create(), LicensePopup::kZ);
    int closings = 0;
    popup->setStartCloseCallback([&] { ++closings; });
    advance(1);
    screenshot("license");

    const Label* text = findText(*files::read("ZudedeVuvorodVelunar/license.txt"));
    ASSERT_TRUE(text);
    const Rect window = find<ScrollView>()->worldBox();
    EXPECT_LE(text->worldBox().top(), window.top());
    find<ScrollView>()->jumpToBottom();
    EXPECT_GE(text->worldBox().bottom(), window.bottom() - 0.01);

    const Node* cross = findPicture("ZudedeVuvorodVelunar/cross_thin.png");
    tap(cross);
    // No frame runs between the taps, so the second one arrives while the first closing may still
    // be under way; the count must stay at 1.
    tap(cross);
    advance(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(find<LicensePopup>());
}

}  // namespace
}  // namespace test
