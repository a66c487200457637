#pragma once

#include <cmath>

#include "engine/base/geometry.h"

namespace host {

/// Times cross the bridge in whole milliseconds.
inline int toMilliseconds(double seconds) {
    return engine::truncateToInt(std::round(seconds * 1000));
}

inline double toSeconds(int milliseconds) {
    return milliseconds / 1000.0;
}

}  // namespace host
