/*
 * Runs the application's frame loop until a condition holds or a time has passed, and plays the
 * mouse by pushing SDL events. A pushed event has no effect at once: it waits in the queue for a
 * later turn of the loop.
 */
#include "driving.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "figures.h"

namespace bench {
using namespace engine;

namespace {

constexpr double kPatienceSeconds = 30;

// SDL counts y down from the top: in a view 600 high, y = 100 becomes 500.
SDL_Point inWindow(Vec2 point) {
    return {truncateToInt(point.x), truncateToInt(visibleSize().height - point.y)};
}

void pushButtonEvent(SDL_EventType type, Vec2 point) {
    const auto [x, y] = inWindow(point);
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

}  // namespace

void runUntil(host::Host& host, const char* awaited, const std::function<bool()>& isDone) {
    const double deadline = secondsOn(CLOCK_MONOTONIC) + kPatienceSeconds;
    Stage::get().run([&] {
        // The deadline comes before the condition, so one that is met too late still throws, as
        // does a false from `handleEvents`.
        if (!host.handleEvents() || secondsOn(CLOCK_MONOTONIC) > deadline) {
            throw std::runtime_error(std::string("waited in vain for ") + awaited);
        }
        return !isDone();
    });
}

void runFor(host::Host& host, double seconds) {
    const double end = secondsOn(CLOCK_MONOTONIC) + seconds;
    // `seconds` must stay below `kPatienceSeconds`, or the deadline in `runUntil` comes first.
    runUntil(host, "time to pass", [end] { return secondsOn(CLOCK_MONOTONIC) >= end; });
}

Activity measureFor(host::Host& host, double seconds) {
    const double start = secondsOn(CLOCK_MONOTONIC);
    const double processorBefore = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const std::uint64_t framesBefore = Stage::get().framesDrawn();
    runFor(host, seconds);
    // The loop overshoots by part of a frame, so the rates use the time that really passed. Three
    // processor seconds in 15 give 20 percent, and several busy threads can exceed 100.
    const double elapsed = secondsOn(CLOCK_MONOTONIC) - start;
    return {.processorShare = 100 * (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - processorBefore) / elapsed,
            .framesPerSecond = static_cast<double>(Stage::get().framesDrawn() - framesBefore) / elapsed};
}

void pressAt(Vec2 point) {
    pushButtonEvent(SDL_MOUSEBUTTONDOWN, point);
}

void moveTo(Vec2 point) {
    const auto [x, y] = inWindow(point);
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

void releaseAt(Vec2 point) {
    pushButtonEvent(SDL_MOUSEBUTTONUP, point);
}

}  // namespace bench
