/*
 * Holds dialogs in order of arrival and keeps a view on the stage's overlay for the front one. An
 * answer removes that dialog, and the view is then built anew from the next.
 */
#include "host/dialog_queue.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "host/dialog_view.h"

namespace host {
using namespace engine;

namespace {

constexpr int kAboveVideoViews = 1;

}  // namespace

DialogQueue::~DialogQueue() {
    dialogs_.clear();
    updateView();
}

void DialogQueue::show(Dialog dialog) {
    dialogs_.push_back(std::move(dialog));
    if (dialogs_.size() == 1) {
        updateView();
    }
}

void DialogQueue::press(AlertButton role) {
    if (dialogs_.empty()) {
        return;
    }
    const std::vector<DialogButton>& buttons = dialogs_.front().buttons;
    // A sole button takes any role: Negative on a box with just OK is answered as Positive.
    if (buttons.size() == 1) {
        role = buttons.front().role;
    } else if (std::ranges::find(buttons, role, &DialogButton::role) == buttons.end()) {
        return;
    }
    // Moved out because the pop destroys the dialog, and called last, so an answer that shows
    // another dialog finds the queue up to date.
    const auto onAnswer = std::move(dialogs_.front().onAnswer);
    dialogs_.pop_front();
    updateView();
    if (onAnswer) {
        onAnswer(role);
    }
}

void DialogQueue::updateView() {
    Node& overlay = Stage::get().overlay();
    overlay.removeChild(view_);
    view_ = current() ? createDialogView(*current(), [this](AlertButton role) { press(role); }) : nullptr;
    overlay.addChild(view_.get(), kAboveVideoViews);
}

}  // namespace host
