/*
 * Keeps one process-wide `DeviceInfo`, which the host fills in and the engine reads, and passes
 * message boxes and links to static methods of the host's Java class.
 */
#include "engine/bridge/platform.h"

#include "engine/base/immortal.h"
#include "engine/bridge/bridge.h"

namespace engine {
namespace {

DeviceInfo& device() {
    static Immortal<DeviceInfo> info;
    return *info;
}

}  // namespace

const DeviceInfo& deviceInfo() {
    return device();
}

void setDeviceInfo(DeviceInfo info) {
    device() = std::move(info);
}

void showMessageBox(const std::string& text, const std::string& title) {
    bridge::callStatic(host_class::kPlatform, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V",
                       text, title);
}

bool openUrl(const std::string& url) {
    // A call that brings back no value counts as a refusal.
    return bridge::callStatic<bool>(host_class::kPlatform, "openURL", "(Ljava/lang/String;)Z", url)
        .value_or(false);
}

}  // namespace engine
