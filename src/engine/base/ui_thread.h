#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// The way from other threads to the UI thread, on which everything else in the engine runs.
class UiThread {
public:
    /// Queues `task` for the next frame. Any thread may call it; tasks run in the order of posting.
    /// A task posted from another thread must hold no `RefPtr`, whose count is not atomic.
    static void post(std::function<void()> task);

    /// Runs the tasks posted so far. Those that they post wait for the next call.
    static void runPosted();

    /// Forgets the tasks posted so far without running them, so that none of them reaches what comes next.
    static void dropPosted();

    /// Blocks until a task is waiting or `timeout` has passed; true if one is waiting.
    static bool waitForTask(std::chrono::milliseconds timeout);
};

}  // namespace engine
