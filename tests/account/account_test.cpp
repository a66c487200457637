/*
 * Gives the account tests their common setup and helpers. Both constructors register the real
 * account screens, and the other methods open a screen or read back what it shows.
 */
#include "account/account_test.h"

#include "account/email_login_scene.h"
#include "account/feedback_scene.h"
#include "account/login_scene.h"
#include "account/profile_popup.h"
#include "account/registration_scene.h"
#include "account/social_bridge.h"
#include "engine/storage/settings.h"

namespace test {
using namespace engine;
using namespace velunar;

AccountTest::AccountTest() {
    useAccountScreens();
}

AccountTest::AccountTest(const Device& device) : AppTest(device) {
    useAccountScreens();
}

void AccountTest::useAccountScreens() {
    useScreen<LoginScene>(SceneType::Login);
    useScreen<VelunarLoginEmailScene>(SceneType::LoginEmail);
    useScreen<VelunarLoginRegistrationScene>(SceneType::Registration);
    useScreen<FeedbackScene>(SceneType::Feedback);
    SocialBridge::defineNativeEntries();
    // Set during construction, so it is in place before a test loads its first scene.
    Settings::getInstance()->setBool("first_time", false);
}

void AccountTest::openLogin(const std::string& button) {
    SceneManager::loadScene(SceneType::Login);
    if (!button.empty()) {
        tapText(button);
    }
}

void AccountTest::openProfile() {
    SceneManager::loadScene(SceneType::Main);
    ProfilePopup* const popup = ProfilePopup::create(nullptr);
    popup->setPopupPosition(kAvatar);
    SceneManager::showPopup(popup);
    // Lets the opening animation run out; without it a test would tap or look at a popup that is
    // still growing.
    advance(0.5);
}

Node* AccountTest::exitIcon() {
    return findPicture("ZudedeVuvorodVelunar/profile_popup/exit.png");
}

std::vector<std::string> AccountTest::fieldTexts() {
    std::vector<std::string> texts;
    // The texts keep the order of `findAll`. The feedback tests count on the e-mail coming before
    // the message.
    for (const EditBox* field : findAll<EditBox>()) {
        texts.push_back(field->text());
    }
    return texts;
}

std::vector<ShownMessageBox> AccountTest::takeMessageBoxes() {
    // The exchange leaves the host's list empty, so a second call straight after returns nothing.
    return std::exchange(host.messageBoxes, {});
}

}  // namespace test
