#pragma once

#include <cstdio>
#include <ctime>

namespace bench {

inline double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// One line of standard output, for scripts/bench.
inline void printFigure(const char* name, double value) {
    std::printf("%s %.6f\n", name, value);
}

}  // namespace bench
