#pragma once

#include <cstdint>

namespace engine {

/// The one source of time. It follows the system's clocks until `stop` hands it to the caller.
class Clock {
public:
    /// Seconds since an arbitrary moment; never goes back.
    static double now();

    /// Whole seconds since the Unix epoch.
    static std::int64_t unixTime();

    /// From now on time passes only through `advance`.
    static void stop();
    static void advance(double seconds);
};

}  // namespace engine
