#pragma once

#include "host/host_class.h"

namespace host {

/// The device around the application. A desktop has no other applications to launch, and notifications
/// are only logged.
class Activity : HostClass {
public:
    Activity();
};

}  // namespace host
