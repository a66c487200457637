/*
 * Builds the sign-in form from the shared column and sends what was typed to the login manager.
 * The two fields are kept from init, because startLogin reads their text on submission.
 */
#include "account/email_login_scene.h"

#include "account/login_manager.h"
#include "core/screen_metrics.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr float kGap = 0.02F;        // of the screen's height
constexpr double kRowWidth = 0.6;    // of the screen's width
constexpr double kRowHeight = 0.15;  // of the row's width

}  // namespace

bool VelunarLoginEmailScene::init() {
    const double rowWidth = width() * kRowWidth;
    // On a screen 1000 wide a row is 600 wide and 90 high, less the bottom inset.
    if (!initForm("Вход", {rowWidth, rowWidth * kRowHeight - SafeAreaInsetsHelper::getBottom()})) {
        return false;
    }
    const float gap = height() * kGap;
    addPrompt("Войдите, используя свой e-mail и пароль", 0, 4 * gap);
    email_ = addEmailField(4 * gap);
    password_ = addPasswordField(gap);
    addSubmitButton("Войти", 2 * gap, std::bind_front(&VelunarLoginEmailScene::startLogin, this));
    return true;
}

void VelunarLoginEmailScene::startLogin(Widget* /*sender*/, TouchPhase phase) {
    // The listener hears each phase of a touch; acting on the end alone sends one request per tap.
    if (phase != TouchPhase::Ended) {
        return;
    }
    // Input is locked before the request starts, so a second tap cannot start another.
    const auto [onOk, onError] = awaitServer(&NodeUtils::authorizedUserAction);
    ZudedeVuvorodLoginManager::getInstance()->startEmailLogin(email_->text(), password_->text(), onOk,
                                                              onError);
}

}  // namespace velunar
