#pragma once

#include <string>

#include "host/host_class.h"

namespace host {

/// Probes the server when asked, and learns from the application's own requests when the connection goes
/// and comes back.
class Connectivity : HostClass {
public:
    Connectivity();
    ~Connectivity();

private:
    std::string probe(const std::string& url);
    void noteReachability(bool reached);

    bool isLost_ = false;
};

class Cookies : HostClass {
public:
    Cookies();
};

}  // namespace host
