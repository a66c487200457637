/*
 * Gives the host tests an application that writes each call from the host into heard as text, and
 * a fixture that launches it. Tests act through the host and then compare heard, whose order is
 * the order of the calls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/bridge/bridge.h"
#include "support/desktop_test.h"

namespace test {

/// An application that only notes what the host tells it.
class ListeningApplication : public engine::Application {
public:
    std::vector<std::string> heard;
    std::function<void()> backgroundStep = [] {};

    /// Defines a native entry that notes its calls as `name(arguments)`.
    template <typename... Arguments>
    void listenTo(const char* classPath, const char* name) {
        // The handler keeps this and the bare name pointer, so the application and the name must
        // outlive its last call; string literals do for the name.
        engine::bridge::defineNative(classPath, name, [this, name](Arguments... arguments) {
            heard.push_back(HostCall{.method = name, .arguments = {arguments...}}.text());
        });
    }

    engine::SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool onLaunch() override { return true; }
    void onForeground() override { heard.emplace_back("foreground"); }
    void onBackground() override {
        // Noted before the step runs, so the entry is there even if the step fails.
        heard.emplace_back("background");
        backgroundStep();
    }
};

class HostTest : public DesktopTest<ListeningApplication> {
protected:
    HostTest() : DesktopTest(kPhone) {
        // Defined before the launch, so that no early back key call is missed.
        application.listenTo(engine::host_class::kActivity, "backKeyPressed");
        EXPECT_TRUE(desktop.launch());
    }

    // An alias of the application's list and not a copy, so emptying it here empties it there.
    std::vector<std::string>& heard = application.heard;
};

}  // namespace test
