#pragma once

#include "engine/scene/node.h"
#include "host/dialog.h"

namespace host {

/// The dialog on a veil that covers the visible area and keeps touches from what lies beneath.
engine::Node* createDialogView(const Dialog& dialog, const std::function<void(engine::AlertButton)>& onPress);

}  // namespace host
