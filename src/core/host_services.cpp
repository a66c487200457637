#include "core/host_services.h"

#include "engine/base/log.h"
#include "engine/bridge/bridge.h"

namespace velunar {
using namespace engine;
using host_class::kActivity;
using host_class::kCookies;

void CookiesHelper::flushCookies() {
    bridge::callOnInstance(kCookies, "flushCookies", "()V");
}

void CookiesHelper::clearCookies() {
    bridge::callOnInstance(kCookies, "clearCookies", "()V");
}

void LocalNotification::show(const std::string& message, int delaySeconds, int id) {
    logLine("Message is = %s", message.c_str());
    bridge::callStatic(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V", message, delaySeconds,
                       id);
}

void LocalNotification::cancel(int id) {
    bridge::callStatic(kActivity, "cancelLocalNotification", "(I)V", id);
}

bool OpenAppHelper::openApp(const std::string& packageId) {
    return bridge::callStatic<bool>(kActivity, "openApp", "(Ljava/lang/String;)Z", packageId).value_or(false);
}

void SleepHelper::enableSleep() {
    bridge::callStatic(kActivity, "enableSleep", "()V");
}

void SleepHelper::disableSleep() {
    bridge::callStatic(kActivity, "disableSleep", "()V");
}

void goHomeAndroid() {
    bridge::callStatic(kActivity, "showHomescreen", "()V");
}

}  // namespace velunar
