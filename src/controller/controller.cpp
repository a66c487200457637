/*
 * Keeps one controller for the whole run and handles the version, the current slug and the
 * reminder. Version and slug live in the model, while the reminder's state is a flag on the
 * controller. That flag starts as false in a new run, whatever an earlier run has scheduled.
 */
#include "controller/controller.h"

#include "controller/model.h"
#include "core/host_services.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char kReminderText[] = "Пора посмотреть новую серию и выучить новые слова!";
constexpr int kReminderDelaySeconds = 48 * 60 * 60;

}  // namespace

VelunarController* VelunarController::getInstance() {
    static Immortal<VelunarController> instance;
    return instance.get();
}

void VelunarController::setApplicationVersion(const std::string& version) {
    VelunarModel::getInstance()->applicationVersion = version;
    logLine("VERSION %s", version.c_str());
}

std::string VelunarController::getCurrentSlug() const {
    return VelunarModel::getInstance()->currentSlug;
}

void VelunarController::createReminderNotification() {
    // A repeated call leaves the pending reminder at its first time instead of restarting the
    // 172800 seconds.
    if (reminderScheduled) {
        return;
    }
    logLine("NOTIFICATION create reminder notification!");
    LocalNotification::show(kReminderText, kReminderDelaySeconds, reminderNotificationId);
    reminderScheduled = true;
}

void VelunarController::cancelReminderNotification() {
    logLine("NOTIFICATION cancelReminderNotification");
    // Sent even when the flag is false, since a reminder from an earlier run would have the same
    // id.
    LocalNotification::cancel(reminderNotificationId);
    reminderScheduled = false;
}

}  // namespace velunar
