#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/application.h"
#include "sample_server/server.h"
#include "support/desktop_test.h"

namespace test {

/// The whole application as `main` puts it together, with the sample server to talk to. Only the clock is
/// the test's, and links open no browser.
class JourneyTest : public DesktopTest<velunar::VelunarApplication> {
public:
    static constexpr char kPassword[] = "sample password";

    /// Starts the application and lets its first screen load.
    void launch();

    /// From the very first start to the login screen.
    void passSlides();

    /// From the login screen to the catalogue, as the sample user.
    void signIn();

    /// From the catalogue to the login screen.
    void signOut();

    /// Gives the data directory a session of the sample user, without the application.
    void leaveSessionCookie();

    /// Lets whatever was asked for arrive and the animations run out. No time passes while the server or a
    /// worker is busy, so the outcome does not depend on the speed of the machine.
    void settle();

    /// For what wakes nobody, such as another process. False, and a failure, if it never happens.
    bool pollUntil(const std::function<bool()>& condition);

    // Each of these settles afterwards.
    void choose(const engine::Node* node);
    void choose(std::string_view text) { choose(findText(text)); }
    void goBack();
    void openProfile();
    void openCategory(std::string_view current, std::string_view wanted);

    void minimizeWindow() { sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }
    void restoreWindow() { sendWindowEvent(SDL_WINDOWEVENT_RESTORED); }

    /// Closes the window, and returns once the host has done what it does before the program ends.
    void closeWindow();

    /// Scrolls the page, if need be, until the node is in the middle of the window.
    engine::Node* scrolledTo(engine::Node* node);

    static engine::Node* findIcon(const std::string& name) {
        return findPicture("ZudedeVuvorodVelunar/" + name);
    }

    /// Whether no request and no worker is under way.
    static bool isIdle();

    /// What the server has mailed, oldest first.
    std::vector<std::string> mail();

protected:
    JourneyTest();
    ~JourneyTest() override;

private:
    sample_server::Options siteOptions();
    void sendWindowEvent(SDL_WindowEventID event);

    std::mutex mailMutex_;
    std::vector<std::string> mail_;
    bool isLaunched_ = false;

public:
    sample_server::Server site{siteOptions()};
};

}  // namespace test
