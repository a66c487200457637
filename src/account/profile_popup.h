#pragma once

#include <string>

#include "ui/base_popup.h"

namespace engine {
class Button;
}

namespace velunar {

/// The panel that hangs from the user's avatar: who is signed in, the way out, the dictionary and feedback.
class ProfilePopup : public ZudedeVuvorodBasePopup {
public:
    static ProfilePopup* create(engine::Ref* opener) { return engine::makeAndInit<ProfilePopup>(opener); }

    void initUI(engine::Ref* opener) override;
    void hitOutContentRect() override { close(); }

    /// Puts the tip of the pointer on `tip`, in world space, and starts the opening animation.
    void setPopupPosition(engine::Vec2 tip);
    void close() { shrinkOut(*panel_); }

    /// A row of the panel's width. A tap on it closes the popup once `action` has heard of it.
    engine::Button* initButton(engine::TouchListener action, const std::string& icon, const std::string& text,
                               float height, engine::Color3B iconColor, engine::Color3B textColor,
                               const std::string& secondaryText);

    void dictionary(engine::Widget* sender, engine::TouchPhase phase);
    void feedback(engine::Widget* sender, engine::TouchPhase phase);

private:
    void addHeader();
    void addBody();
    void confirmSignOut();
    void signOut();

    engine::Node* panel_ = nullptr;
    engine::Node* pointer_ = nullptr;
};

}  // namespace velunar
