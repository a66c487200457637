#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Short-lived threads for work that would hold up a frame. Called from the UI thread only.
class Workers {
public:
    /// Runs `work` on a thread of its own, or in place if none can be started, so it must hold no `RefPtr`.
    /// `onDone`, which may be empty, follows in a later frame; it never leaves the UI thread.
    static void run(std::function<void()> work, std::function<void()> onDone = {});

    /// Runs `work` on a thread of its own, or in place if none can be started, and waits for it: for work
    /// whose result the UI thread needs at once but that must not run on it, such as a decode of outside
    /// bytes.
    static void runAndWait(const std::function<void()>& work);

    /// True when every `onDone` has been called.
    static bool isIdle();

    /// Drops what was to follow, and waits up to `patience` for the work that is under way: a thread that is
    /// still busy then is left to end with the process, so a picture that takes long to decode cannot hold up
    /// the exit. True if no work is under way any more. For the end of the program, which waits for none, and
    /// of a test, whose workers must not reach into the next one.
    static bool shutDown(std::chrono::milliseconds patience = {});
};

}  // namespace engine
