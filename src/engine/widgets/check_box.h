#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace engine {

/// A button that each tap selects or unselects. While selected it shows a tick over its box.
class CheckBox : public Button {
public:
    enum class Event { Selected, Unselected };
    using Listener = std::function<void(CheckBox* sender, Event event)>;

    static CheckBox* create(const std::string& boxPicture, const std::string& tickPicture) {
        return make<CheckBox>(boxPicture, tickPicture);
    }

    CheckBox(const std::string& boxPicture, const std::string& tickPicture);

    /// Fires no event.
    void setSelected(bool selected) { tick_->setVisible(selected); }
    bool isSelected() const { return tick_->isVisible(); }

    void addEventListener(Listener listener) { selectionListener_ = std::move(listener); }

    void onTouchEnded(const Touch& touch) override;

private:
    RefPtr<Node> tick_;
    Listener selectionListener_;
};

}  // namespace engine
