#pragma once

#include <SDL.h>

#include "engine/storage/files.h"
#include "host/host.h"
#include "support/engine_test.h"

namespace test {

/// The real host around an `Application`, which it has not launched yet. Its classes take the place of the
/// fake's.
template <typename Application>
class DesktopTest : public EngineTest {
public:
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

    Application application;
    const host::Options options{.dataDirectory = engine::files::writableDirectory(), .dpi = device().dpi};
    host::Host desktop{options, application};

protected:
    DesktopTest() = default;
    explicit DesktopTest(const Device& device) : EngineTest(device) {}
};

}  // namespace test
