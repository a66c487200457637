#pragma once

#include <string>

namespace engine {

struct DeviceInfo {
    int dpi = 320;
    std::string model;
    std::string systemVersion;
    std::string applicationVersion;
};

const DeviceInfo& deviceInfo();

/// For the host, before the application launches.
void setDeviceInfo(DeviceInfo info);

/// Returns at once; the box stays until the user dismisses it.
void showMessageBox(const std::string& text, const std::string& title);

/// Hands a link to the browser or the store; false if the host would not or could not.
bool openUrl(const std::string& url);

}  // namespace engine
