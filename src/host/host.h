#pragma once

#include <memory>

#include "engine/scene/application.h"
#include "host/dialog_queue.h"
#include "host/options.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace host {

/// Runs `application` until its window is closed or the process is told to end. Gives the exit status.
int run(const Options& options, engine::Application& application);

/// The desktop around an application. `run` is all that a program needs; a test calls `launch`, then
/// `runFrame` as often as it likes, with SDL events pushed in between, and then `shutDown`.
class Host {
public:
    /// Defines the host's classes on the bridge.
    Host(Options options, engine::Application& application);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Prepares the engine and launches the application. False, with one line in the log, if it cannot run.
    bool launch();

    /// Passes on the waiting events. False once the run is to end.
    bool handleEvents();

    /// Events, time and drawing, without waiting for the frame to fall due. False once the run is to end.
    bool runFrame();

    /// Sends the application to the background, gives its requests two seconds, and stops every thread.
    void shutDown();

    DialogQueue& dialogs();

private:
    struct Classes;

    bool prepareEngine() const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void goBack();
    void enterBackground();
    void enterForeground();

    Options options_;
    engine::Application& application_;
    std::unique_ptr<Classes> classes_;
    bool isInBackground_ = false;
    bool isQuitting_ = false;
};

}  // namespace host
