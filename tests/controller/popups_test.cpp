/*
 * Opens the promotion and rating popups in a test scene, taps their controls and checks what is
 * remembered and which store pages are opened. Each popup is closed through the same helper, which
 * also reloads the settings, so the next step sees only what was written to disk. Store pages are
 * not really opened: the test host records their addresses.
 */
#include "controller/controller.h"
#include "controller/cross_promo_popup.h"
#include "controller/rate_us_popup.h"
#include "core/deployment.h"
#include "engine/storage/settings.h"
#include "support/app_test.h"
#include "ui/color_button.h"

namespace test {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kFirstMainPicture[] = "ZudedeVuvorodVelunar/main_promo1.png";
constexpr char kSecondMainPicture[] = "ZudedeVuvorodVelunar/main_promo2.png";
constexpr char kSiblingPicture[] = "ZudedeVuvorodVelunar/dovrin_promo.png";

class PopupsTest : public AppTest {
protected:
    template <typename Popup>
    void open() {
        scene().addChild(Popup::create(), Popup::kZ);
        advance(1);
    }

    /// Taps, waits for the popup to go, and starts over from the settings on disk.
    void closeWith(const Node* control) {
        tap(control);
        advance(1);
        // Waiting until the popup is gone keeps the next search for a control from finding one in
        // the old popup.
        EXPECT_EQ(IBaloon::getActiveInstancesCount(), 0);
        Settings::getInstance()->reload();
    }

    static std::string storePage(const std::string& id) { return "market://details?id=" + id; }

    VelunarController& controller = *VelunarController::getInstance();
};

TEST_F(PopupsTest, ThePromotionsAndTheMainOnesPicturesTakeTurns) {
    int shown = 0;
    // The two promotions alternate, and the main one changes its picture at each of its own turns:
    // first, sibling, second, sibling, first. The settings are reloaded in between, so the turn
    // has to be stored.
    for (const char* picture :
         {kFirstMainPicture, kSiblingPicture, kSecondMainPicture, kSiblingPicture, kFirstMainPicture}) {
        open<CrossPromoPopup>();
        screenshot("promo-" + std::to_string(++shown));
        EXPECT_TRUE(findPicture(picture)) << shown;
        closeWith(findPicture("ZudedeVuvorodVelunar/cross_thin.png"));
    }
    EXPECT_THAT(host.openedUrls, IsEmpty());
}

TEST_F(PopupsTest, InstallingOpensTheStoreAndRetiresThatPromotion) {
    open<CrossPromoPopup>();
    closeWith(findText("Установить"));
    Settings::getInstance()->setBool("show_Main_promo", true);
    EXPECT_EQ(CrossPromoPopup::selectPromo().title, "Daruv Urevevu");
    // Choosing a promotion leaves the flag as it was set by hand.
    EXPECT_TRUE(Settings::getInstance()->getBool("show_Main_promo"));
    EXPECT_TRUE(CrossPromoPopup::isNeedShow());

    open<CrossPromoPopup>();
    closeWith(findText("Установить"));
    EXPECT_THAT(host.openedUrls, ElementsAre(storePage(deployment().mainAppStoreId),
                                             storePage(deployment().siblingAppStoreId)));
    // After both promotions have led to the store there is none left to show.
    EXPECT_FALSE(CrossPromoPopup::isNeedShow());
}

TEST_F(PopupsTest, EachAnswerToTheRateRequestIsRemembered) {
    controller.setApplicationVersion("2.0");
    // A reference to the single instance, so the checks below see the values as reloaded after
    // each popup.
    const Settings& settings = *Settings::getInstance();

    open<RateUsPopup>();
    screenshot("rate-us");
    // The button's lower edge has to stay above that of its parent, or it would stick out of the
    // popup.
    EXPECT_GT(find<ColorButton>()->worldBox().bottom(), find<ColorButton>()->parent()->worldBox().bottom());
    closeWith(findPicture("ZudedeVuvorodVelunar/cross.png"));
    EXPECT_TRUE(settings.contains("rate_us_showed_time"));
    // Closing with the cross records the time, but does not count as disliking version 2.0.
    EXPECT_FALSE(controller.isDislikeVersionEqualCurrentVersion());

    open<RateUsPopup>();
    closeWith(findText("Мне не нравится приложение"));
    EXPECT_TRUE(controller.isDislikeVersionEqualCurrentVersion());
    EXPECT_THAT(host.openedUrls, IsEmpty());

    open<RateUsPopup>();
    closeWith(findText("Поставить оценку"));
    // One address in all: neither the cross nor the dislike opened the store.
    EXPECT_THAT(host.openedUrls, ElementsAre(storePage(deployment().storeId)));
    // With true as the default, false can only come from a stored value.
    EXPECT_FALSE(settings.getBool("rate_us_enabled", true));
}

}  // namespace
}  // namespace test
