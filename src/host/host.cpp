/*
 * Prepares the engine, owns the objects behind the bridge's class paths, passes SDL events on and
 * winds everything down. The order is launch, then events and frames until a quit event sets
 * isQuitting_, then shutDown. Window events change the background state or ask for a redraw; the
 * rest go to the input code, and a back key that it leaves over reaches goBack. isInBackground_
 * makes the application's background and foreground calls alternate, however many window events
 * arrive.
 */
#include "host/host.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/base/allocator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/media/mpv_player.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http_client.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "host/activity.h"
#include "host/alerts.h"
#include "host/audio_players.h"
#include "host/input.h"
#include "host/network.h"
#include "host/social_login.h"
#include "host/system_facts.h"
#include "host/video_views.h"

namespace host {
using namespace engine;

namespace {

constexpr std::chrono::seconds kTimeForLastRequests{2};

bool findAssets() {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be read ends in the
    // same log line as a missing one.
    if (!std::filesystem::is_directory(files::assetDirectory(), error)) {
        logLine("cannot find the asset folder %s", files::assetDirectory().c_str());
        return false;
    }
    return true;
}

bool useDataDirectory(const std::string& path) {
    if (!files::setWritableDirectory(path)) {
        logLine("cannot keep data in \"%s\"; choose a folder with --data-dir", path.c_str());
        return false;
    }
    return true;
}

/// Left to itself, SDL settles for a window that nobody can see. SDL_VIDEODRIVER overrides the choice.
bool chooseDisplay() {
    // A window that is already open has settled the driver, so there is nothing left to choose.
    if (Stage::get().window() || !environmentVariable("SDL_VIDEODRIVER").empty()) {
        return true;
    }
    const bool hasX11 = !environmentVariable("DISPLAY").empty();
    if (!hasX11 && environmentVariable("WAYLAND_DISPLAY").empty()) {
        logLine("cannot open a window: there is no display");
        return false;
    }
    // X11 wins where both are on offer; wayland is taken only if DISPLAY is unset or empty.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 ? "x11" : "wayland");
    return true;
}

void saveState() {
    Settings::getInstance()->flush();
    CookieJar::getInstance()->flush();
}

}  // namespace

int run(const Options& options, Application& application) {
    Host host(options, application);
    if (!host.launch()) {
        return EXIT_FAILURE;
    }
    Stage::get().run([&host] { return host.handleEvents(); });
    host.shutDown();
    return EXIT_SUCCESS;
}

// Members are built from top to bottom and destroyed in reverse. dialogs has to stay first,
// because alerts and platform refer to it until they are gone.
struct Host::Classes {
    DialogQueue dialogs;
    Activity activity;
    Connectivity connectivity;
    Cookies cookies;
    Alerts alerts{dialogs};
    Platform platform{dialogs};
    AudioPlayers audioPlayers;
    VideoViews videoViews;
    SocialLogin facebook{SocialLogin::Network::Facebook};
    SocialLogin google{SocialLogin::Network::Google};
    SocialLogin vk{SocialLogin::Network::Vk};
};

Host::Host(Options options, Application& application)
    : options_(std::move(options)), application_(application), classes_(std::make_unique<Classes>()) {}

// Defined here, where Classes is complete; the unique_ptr could not delete it from the header.
Host::~Host() = default;

DialogQueue& Host::dialogs() {
    return classes_->dialogs;
}

bool Host::launch() {
    return prepareEngine() && application_.onLaunch();
}

bool Host::prepareEngine() const {
    // A peer that hangs up is an error of one transfer. SDL turns SIGTERM and SIGINT into a quit event.
    std::signal(SIGPIPE, SIG_IGN);
    // SDL would otherwise turn the screen saver off by itself. This leaves it on until the
    // application calls disableSleep.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also counts as a press, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    keepFreedMemory();
    setDeviceInfo(describeDevice(options_.dpi));
    HttpClient::getInstance()->setCaFile(options_.caFile);
    Window::options() = {kProductName, options_.size, application_.surfaceAttributes()};
    // The checks stop at the first that fails, so only one of them logs its reason.
    return findAssets() && chooseDisplay() &&
           useDataDirectory(options_.dataDirectory.empty() ? defaultDataDirectory() : options_.dataDirectory);
}

bool Host::handleEvents() {
    // The flag is tested before each poll, so events queued behind a quit are not handled.
    for (SDL_Event event; !isQuitting_ && SDL_PollEvent(&event);) {
        handle(event);
    }
    return !isQuitting_;
}

bool Host::runFrame() {
    if (!handleEvents()) {
        return false;
    }
    Stage::get().update();
    Stage::get().draw();
    return true;
}

/// Keys and the window's own events are the user's doing as much as the mouse is, so what they change is
/// drawn at once also while a video plays.
void Host::handle(const SDL_Event& event) {
    const Stage::TouchResponse response(Clock::now());
    if (event.type == SDL_QUIT) {
        isQuitting_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (!handleInput(event, dialogs()) && isBackKey(event)) {
        // Not reached while a dialog is up, since handleInput then takes every event it is given.
        goBack();
    }
}

void Host::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised. If it was not minimised, enterForeground
        // finds the flag clear and does nothing.
        case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Stage::get().requestRedraw(); break;
        default: break;
    }
}

void Host::goBack() {
    // Leaving full screen uses up the key, so one press does not also go back in the application.
    if (!classes_->videoViews.leaveFullScreen()) {
        bridge::callNative(host_class::kActivity, "backKeyPressed");
    }
}

void Host::enterBackground() {
    // The exchange sets the flag and gives its old value, so shutting down while minimised does
    // not send onBackground twice.
    if (!std::exchange(isInBackground_, true)) {
        TouchDispatcher::get().cancel();
        application_.onBackground();
        saveState();
    }
}

void Host::enterForeground() {
    if (std::exchange(isInBackground_, false)) {
        application_.onForeground();
    }
}

void Host::shutDown() {
    enterBackground();
    SDL_HideWindow(Stage::get().window()->handle());
    MpvPlayer::shutDownAll();
    HttpClient* const client = HttpClient::getInstance();
    client->setReachabilityListener(nullptr);  // a probe would overrun the time
    // Comes after enterBackground, so that requests sent from onBackground get their share of the
    // time, and before the workers stop.
    client->drain(kTimeForLastRequests);
    client->shutDown();
    Workers::shutDown();
    MpvPlayer::shutDownAll();  // for what the last replies have opened
    // Replies that came in during the drain may have changed settings or cookies since
    // enterBackground saved them, and a window minimised earlier was not saved again there.
    saveState();
}

}  // namespace host
