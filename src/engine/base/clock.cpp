/*
 * Answers from the system's clocks until `stopped` holds a value, and from that value afterwards.
 * Nothing here empties it again, so stopping lasts for the rest of the process.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {

struct StoppedClock {
    std::int64_t unixTimeAtStop = 0;
    double elapsed = 0;
};

std::optional<StoppedClock> stopped;

template <typename SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::now() {
    return stopped ? stopped->elapsed : secondsOf<std::chrono::steady_clock>();
}

std::int64_t Clock::unixTime() {
    return stopped ? stopped->unixTimeAtStop + static_cast<std::int64_t>(stopped->elapsed)
                   : static_cast<std::int64_t>(secondsOf<std::chrono::system_clock>());
}

void Clock::stop() {
    if (!stopped) {
        // `unixTime` runs while `stopped` is still empty and therefore reads the system's clock. A
        // second stop changes nothing and keeps the elapsed time.
        stopped = StoppedClock{.unixTimeAtStop = unixTime()};
    }
}

void Clock::advance(double seconds) {
    // Makes sure that there is a value to add to, even without an earlier `stop`.
    stop();
    stopped->elapsed += seconds;
}

}  // namespace engine
