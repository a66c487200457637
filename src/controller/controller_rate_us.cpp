/*
 * Decides when to offer the rating popup and stores what the user answered. The show time, the
 * enabled flag and the disliked version are settings and so outlast the run; the cool-down and the
 * general permission come from the model.
 */
#include "controller/controller.h"
#include "controller/model.h"
#include "controller/show_time.h"
#include "engine/storage/settings.h"

namespace velunar {
using namespace engine;
namespace {

constexpr ShowTime kShowTime("rate_us_showed_time");
constexpr char kEnabledKey[] = "rate_us_enabled";
constexpr char kDislikedVersionKey[] = "dislike_version";

}  // namespace

bool VelunarController::isNeedShowRateUsBaloon() {
    if (isDislikeVersionEqualCurrentVersion()) {
        return false;
    }
    const VelunarModel& model = *VelunarModel::getInstance();
    // Read before `record()` below, which would turn the answer around.
    const bool isFirstTime = !kShowTime.isRecorded();
    const bool isDue = model.rateUsAllowed && Settings::getInstance()->getBool(kEnabledKey, true) &&
                       (isFirstTime || kShowTime.isAtLeastAgo(model.rateUsCooldown));
    // The first call records the time even when the offer is not allowed or is disabled, so the
    // cool-down then counts from that call.
    if (isFirstTime || isDue) {
        kShowTime.record();
    }
    return isDue;
}

void VelunarController::updateRateUsLastShowedTime() {
    kShowTime.record();
}

void VelunarController::disableRateUsPopup() {
    Settings::getInstance()->setBool(kEnabledKey, false);
    Settings::getInstance()->flush();
}

void VelunarController::setDislikeVersion() {
    Settings::getInstance()->setString(kDislikedVersionKey, VelunarModel::getInstance()->applicationVersion);
    Settings::getInstance()->flush();
}

bool VelunarController::isDislikeVersionEqualCurrentVersion() const {
    const std::string disliked = Settings::getInstance()->getString(kDislikedVersionKey);
    // An empty string stands for no disliked version; without this test it would equal an
    // application version that is not set yet.
    return !disliked.empty() && disliked == VelunarModel::getInstance()->applicationVersion;
}

}  // namespace velunar
