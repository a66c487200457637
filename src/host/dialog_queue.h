#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "host/dialog.h"

namespace host {

/// Shows dialogs above everything, one at a time, while the application runs on underneath.
class DialogQueue {
public:
    DialogQueue() = default;
    DialogQueue(const DialogQueue&) = delete;
    DialogQueue& operator=(const DialogQueue&) = delete;
    ~DialogQueue();

    void show(Dialog dialog);

    /// The one on screen, or null.
    const Dialog* current() const { return dialogs_.empty() ? nullptr : &dialogs_.front(); }

    /// Presses the current dialog's button of that role, or its only one. Otherwise nothing happens.
    void press(engine::AlertButton role);

private:
    void updateView();

    std::deque<Dialog> dialogs_;
    engine::RefPtr<engine::Node> view_;
};

}  // namespace host
