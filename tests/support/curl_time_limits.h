#pragma once

#include <ostream>
#include <vector>

#include "engine/net/http_request.h"

namespace test {

/// While one lives, it notes the time limits that each libcurl handle is given, in seconds, as the program
/// hands them over: to connect, for a silence or a trickle, and for the whole transfer.
class CurlTimeLimits {
public:
    CurlTimeLimits();
    ~CurlTimeLimits();
    CurlTimeLimits(const CurlTimeLimits&) = delete;
    CurlTimeLimits& operator=(const CurlTimeLimits&) = delete;

    /// One for each handle that was given a limit, in the order in which they got their first. A limit that
    /// a handle was not given reads as 0; one that it was given twice, as the latter.
    std::vector<engine::HttpTimeouts> seen() const;
};

}  // namespace test

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const HttpTimeouts& limits) {
    return out << "{connect " << limits.connect << " s, read " << limits.read << " s, total " << limits.total
               << " s}";
}
}  // namespace engine
