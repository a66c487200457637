/*
 * Decides whether the cross-promotion popup may open now, from a once-per-run flag, a stored show
 * time and the popup's own settings.
 */
#include <utility>

#include "controller/controller.h"
#include "controller/cross_promo_popup.h"
#include "controller/model.h"
#include "controller/show_time.h"
#include "engine/base/log.h"

namespace velunar {
using namespace engine;
namespace {

constexpr ShowTime kShowTime("cross_promo_showed_time");

}  // namespace

bool VelunarController::isNeedShowCrossPromoBalloon() {
    // `exchange` sets the flag and returns its old value, so the first call uses up the run's
    // chance even if it ends in false.
    if (std::exchange(crossPromoChecked, true)) {
        return false;
    }
    const int cooldown = VelunarModel::getInstance()->crossPromoCooldown;
    logLine("cooldown %d, MODEL->promo_cooldown %d", cooldown, cooldown);

    // A new user is left in peace: the first run only starts the cool-down.
    if (!kShowTime.isRecorded()) {
        kShowTime.record();
        return false;
    }
    // A refusal here leaves the recorded time alone, so asking does not prolong the cool-down.
    if (!CrossPromoPopup::isNeedShow() || !kShowTime.isAtLeastAgo(cooldown)) {
        return false;
    }
    kShowTime.record();
    return true;
}

void VelunarController::updateCrossPromoShowedTime() {
    kShowTime.record();
}

}  // namespace velunar
