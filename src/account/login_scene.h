#pragma once

#include <string>

#include "account/social_type.h"
#include "ui/base_scene.h"

namespace velunar {

/// Where nobody is signed in: the social networks, and the way to the two e-mail screens. On the very first
/// start it is covered by slides that show what the application does.
class LoginScene : public VelunarBaseScene {
public:
    bool init() override;
    engine::Color4B getColorBackground() const override;

    void startVkLogin(engine::Widget* sender, engine::TouchPhase phase);
    void startFbLogin(engine::Widget* sender, engine::TouchPhase phase);
    void startGpLogin(engine::Widget* sender, engine::TouchPhase phase);
    void startRegistration(engine::Widget* sender, engine::TouchPhase phase);
    void startEmailLogin(engine::Widget* sender, engine::TouchPhase phase);

    /// Locks all input until the sign-in is over. The two texts are not read: the host supplies them.
    void startSocialLogin(SocialType type, const std::string& token = {}, const std::string& userId = {});

    /// Puts `icon` before the label, which is a child of the button, and centres the two together.
    static void addIcon(engine::Node* button, engine::Node* label, const std::string& icon);

    void showSlides();

    /// It grows once it is on stage, and removes itself.
    engine::Layout* createSlidesPopup() const;
    engine::Layout* createSlide(engine::Size pageSize, const std::string& image,
                                const std::string& caption) const;

private:
    void addGreeting();
    void addSocialButtons();
    void addBottomBar();
    engine::Node* createSlidePages(engine::Size size) const;
};

}  // namespace velunar
