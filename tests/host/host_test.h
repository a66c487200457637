#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/bridge/bridge.h"
#include "engine/storage/files.h"
#include "host/host.h"
#include "support/engine_test.h"

namespace test {

/// An application that only notes what the host tells it.
class ListeningApplication : public engine::Application {
public:
    std::vector<std::string> heard;
    std::function<void()> backgroundStep = [] {};

    /// Defines a native entry that notes its calls as `name(arguments)`.
    template <typename... Arguments>
    void listenTo(const char* classPath, const char* name) {
        engine::bridge::defineNative(classPath, name, [this, name](Arguments... arguments) {
            heard.push_back(HostCall{.method = name, .arguments = {arguments...}}.text());
        });
    }

    engine::SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool onLaunch() override { return true; }
    void onForeground() override { heard.emplace_back("foreground"); }
    void onBackground() override {
        heard.emplace_back("background");
        backgroundStep();
    }
};

/// The real host, whose classes take the place of the fake's.
class HostTest : public EngineTest {
protected:
    HostTest() : EngineTest(kPhone) {
        application.listenTo(engine::host_class::kActivity, "backKeyPressed");
        EXPECT_TRUE(desktop.launch());
    }

    void runFrame() override {
        desktop.handleEvents();
        EngineTest::runFrame();
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        runFrame();
    }

    void pressKey(SDL_Keycode code, bool isRepeat = false) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = code}}});
    }

    ListeningApplication application;
    std::vector<std::string>& heard = application.heard;
    const host::Options options{.dataDirectory = engine::files::writableDirectory()};
    host::Host desktop{options, application};
};

}  // namespace test
