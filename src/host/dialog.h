#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/host_classes.h"

namespace host {

struct DialogButton {
    engine::AlertButton role;
    std::string label;
};

/// An alert or a message box. An empty text leaves its part out.
struct Dialog {
    std::string title;
    std::string message;
    /// From left to right; at least one.
    std::vector<DialogButton> buttons;
    /// May be empty.
    std::function<void(engine::AlertButton)> onAnswer;
};

}  // namespace host
