/*
 * Backs the activity class path of the bridge with desktop answers: notifications go to the log,
 * the home screen call minimises the window, and the sleep pair maps to SDL's screen saver switch.
 */
#include "host/activity.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/graphics/window.h"
#include "engine/scene/stage.h"
#include "host/system_facts.h"

namespace host {
using namespace engine;

Activity::Activity() : HostClass(host_class::kActivity) {
    define("getVersion", applicationVersion);
    define("showLocalNotification", [](const std::string& message, int delaySeconds, int id) {
        logLine("host: notification %d is due in %d s: %s", id, delaySeconds, message.c_str());
    });
    define("cancelLocalNotification", [](int id) { logLine("host: notification %d is cancelled", id); });
    // The answer is false for any package, so the caller learns that nothing was launched.
    define("openApp", [](const std::string& /*packageId*/) { return false; });
    define("showHomescreen", [] { SDL_MinimizeWindow(Stage::get().window()->handle()); });
    define("enableSleep", SDL_EnableScreenSaver);
    define("disableSleep", SDL_DisableScreenSaver);
}

}  // namespace host
