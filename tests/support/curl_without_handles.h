#pragma once

namespace test {

/// While one lives, libcurl gives out no easy handles, as when it has run out of memory. Handles that were
/// made before stay as they are.
class CurlWithoutHandles {
public:
    CurlWithoutHandles();
    ~CurlWithoutHandles();
    CurlWithoutHandles(const CurlWithoutHandles&) = delete;
    CurlWithoutHandles& operator=(const CurlWithoutHandles&) = delete;
};

}  // namespace test
