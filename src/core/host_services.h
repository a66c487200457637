#pragma once

#include <string>

// The small services of the host. A call that the host does not offer is skipped.
namespace velunar {

class CookiesHelper {
public:
    /// Makes the cookies outlast the run.
    static void flushCookies();
    static void clearCookies();

    /// The host loads them by itself.
    static void loadCookies() {}
};

class LocalNotification {
public:
    static void show(const std::string& message, int delaySeconds, int id);
    static void cancel(int id);
};

class OpenAppHelper {
public:
    /// False if no such application is installed.
    static bool openApp(const std::string& packageId);
};

/// Whether the device may switch its screen off.
class SleepHelper {
public:
    static void enableSleep();
    static void disableSleep();
};

/// Sends the application to the background and shows the device's home screen.
void goHomeAndroid();

}  // namespace velunar
