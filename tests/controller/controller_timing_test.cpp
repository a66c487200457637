/*
 * Checks when the controller offers the rating request and the cross promotion, using a clock that
 * is moved by hand and settings that outlive a simulated restart. Asking can change the state: a
 * positive answer starts the waiting time again, so the order of the calls matters.
 */
#include "controller/controller.h"
#include "engine/base/clock.h"
#include "engine/storage/settings.h"
#include "support/service_test.h"

namespace velunar {
namespace {

using namespace engine;

// In seconds: 4 times 3600.
constexpr int kFourHours = 14400;

class ControllerTimingTest : public test::ServiceTest {
public:
    /// Only what was flushed is left.
    void restart() {
        Settings::getInstance()->reload();
        // A new controller forgets what was decided during the run, so later answers rest on the
        // settings.
        controller = {};
    }

    VelunarController controller;
};

TEST_F(ControllerTimingTest, RateUsIsOfferedAtOnceAndThenEveryFourHours) {
    EXPECT_TRUE(controller.isNeedShowRateUsBaloon());
    restart();
    // One second short of the limit, then exactly on it: the wait is over once the full four hours
    // have passed.
    Clock::advance(kFourHours - 1);
    EXPECT_FALSE(controller.isNeedShowRateUsBaloon());
    Clock::advance(1);
    EXPECT_TRUE(controller.isNeedShowRateUsBaloon());
    // The positive answer just given has already started the next wait, without a separate call to
    // record it.
    EXPECT_FALSE(controller.isNeedShowRateUsBaloon());

    Clock::advance(kFourHours);
    // Recording a showing by hand restarts the wait too, although the time had run out.
    controller.updateRateUsLastShowedTime();
    EXPECT_FALSE(controller.isNeedShowRateUsBaloon());
}

TEST_F(ControllerTimingTest, ADislikeSilencesRateUsUntilTheNextVersion) {
    controller.setDislikeVersion();
    EXPECT_FALSE(controller.isDislikeVersionEqualCurrentVersion()) << "the version is unknown";

    controller.setApplicationVersion("1.0");
    controller.setDislikeVersion();
    restart();
    // The application version is not set again after the restart, yet the dislike must still
    // apply.
    EXPECT_FALSE(controller.isNeedShowRateUsBaloon());
    controller.setApplicationVersion("1.1");
    EXPECT_TRUE(controller.isNeedShowRateUsBaloon());
}

TEST_F(ControllerTimingTest, ARatingSilencesRateUsForGood) {
    controller.disableRateUsPopup();
    restart();
    EXPECT_FALSE(controller.isNeedShowRateUsBaloon());
    EXPECT_EQ(Settings::getInstance()->getInt64("rate_us_showed_time"), Clock::unixTime());
    // Once the four hours are over, the usual wait can no longer explain the refusal, so it must
    // come from the rating.
    Clock::advance(kFourHours);
    EXPECT_FALSE(controller.isNeedShowRateUsBaloon());
}

TEST_F(ControllerTimingTest, CrossPromotionIsDecidedOnceARunAndNeverInTheFirst) {
    EXPECT_FALSE(controller.isNeedShowCrossPromoBalloon());
    restart();
    Clock::advance(kFourHours - 1);
    EXPECT_FALSE(controller.isNeedShowCrossPromoBalloon());
    Clock::advance(1);
    // The time is up, but this run has already decided, and the answer holds until the restart.
    EXPECT_FALSE(controller.isNeedShowCrossPromoBalloon());

    restart();
    EXPECT_TRUE(controller.isNeedShowCrossPromoBalloon());
    // The offer made in the previous run started the wait again, so this run declines.
    restart();
    EXPECT_FALSE(controller.isNeedShowCrossPromoBalloon());
}

TEST_F(ControllerTimingTest, CrossPromotionNeedsSomethingToPromote) {
    Settings::getInstance()->setBool("Main_promo_enabled", false);
    Settings::getInstance()->setBool("Dovrin_promo_enabled", false);
    // A recorded showing and a full wait rule out the other reasons to refuse, the first run and
    // the time. What remains is that both promotions are switched off.
    controller.updateCrossPromoShowedTime();
    Clock::advance(kFourHours);
    EXPECT_FALSE(controller.isNeedShowCrossPromoBalloon());
}

}  // namespace
}  // namespace velunar
