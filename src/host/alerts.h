#pragma once

#include "host/dialog_queue.h"
#include "host/host_class.h"

namespace host {

/// Questions of the application, answered through its native entry.
class Alerts : HostClass {
public:
    explicit Alerts(DialogQueue& dialogs);

private:
    std::string show(Dialog dialog);

    DialogQueue& dialogs_;
    int count_ = 0;
};

/// The engine's message box and links.
class Platform : HostClass {
public:
    explicit Platform(DialogQueue& dialogs);
};

}  // namespace host
