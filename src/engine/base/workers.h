#pragma once

#include <chrono>
#include <cstddef>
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

    /// The same for work that holds a picture's pixels, some `bytes` of them, tens of megabytes for a large
    /// one, and that someone waits to see. It waits its turn, in order, while such work holds the budget,
    /// `kInTurnBytes` less the share of storing (see `runInTurnBehind`), or runs `kInTurnAtOnce` jobs, so
    /// that a screenful of large pictures that arrive together is never all in memory at once; work heavier
    /// than that runs alone. What waits counts as busy. Each time work in turn of `kGiveBackBytes` in all
    /// has taken its turn, the thread of the last hands the memory freed meanwhile back to the system when it
    /// is done.
    static void runInTurn(std::function<void()> work, std::function<void()> onDone = {},
                          std::size_t bytes = kUnknownBytes);
    static constexpr std::size_t kInTurnBytes = std::size_t{64} << 20;
    static constexpr int kInTurnAtOnce = 8;
    static constexpr std::size_t kGiveBackBytes = std::size_t{8} << 20;
    /// What work of an unknown size is taken to hold.
    static constexpr std::size_t kUnknownBytes = std::size_t{4} << 20;

    /// The same for pixel work that nobody waits to see, such as storing a picture: it takes its turn after
    /// the work of `runInTurn` that can start, within `kStoringBytes` of the budget, which that work leaves
    /// to it, so that it never holds that work up, and at most `kStoringAtOnce` jobs at a time. Several go at
    /// once, since what waits to be stored holds its download meanwhile, and pictures that arrive while the
    /// user scrolls would pile up behind one. A job heavier than its share waits until no other work is in
    /// turn.
    static void runInTurnBehind(std::function<void()> work, std::function<void()> onDone, std::size_t bytes);
    static constexpr std::size_t kStoringBytes = std::size_t{16} << 20;
    static constexpr int kStoringAtOnce = 4;

    /// The most bytes that work in turn held at once, as it was counted, since the last call.
    static std::size_t takeMostBytesInTurn();

    /// True when every `onDone` has been called.
    static bool isIdle();

    /// Drops what was to follow, and waits up to `patience` for the work that is under way: a thread that is
    /// still busy then is left to end with the process, so a picture that takes long to decode cannot hold up
    /// the exit. True if no work is under way any more. For the end of the program, which waits for none, and
    /// of a test, whose workers must not reach into the next one.
    static bool shutDown(std::chrono::milliseconds patience = {});
};

}  // namespace engine
