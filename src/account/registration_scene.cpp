/*
 * Builds the sign-up form from the helpers of the shared e-mail form and sends the address it
 * collects. `init` lays out the prompt, the field, the button and the licence notice, and keeps
 * the field in `email_`, which `startRegistration` reads when the button is tapped. An address
 * that fails the local check ends in a message box and sends no request; one that passes goes to
 * the login manager with the two callbacks from `awaitServer`.
 */
#include "account/registration_scene.h"

#include "account/email_complaints.h"
#include "account/login_manager.h"
#include "core/deployment.h"
#include "core/screen_metrics.h"
#include "engine/bridge/platform.h"
#include "engine/scene/draw_node.h"
#include "ui/elements.h"
#include "ui/license_popup.h"
#include "ui/native_alert.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr float kGap = 0.025F;         // of the screen's height
constexpr float kPromptWidth = 0.94F;  // of the screen's width
constexpr float kRowWidth = 0.65F;     // of the screen's width
constexpr double kRowHeight = 0.12;    // of the row's width
constexpr float kUnderlineDrop = 2;    // points
constexpr int kAgreementZ = 11;

constexpr char kExplanation[] =
    "Ваш прогресс будет синхронизирован и вы сможете использовать свой аккаунт "
    "на разных устройствах и на сайте ";
constexpr char kRegisteredText[] =
    "На ваш почтовый ящик отправлено письмо, в котором указан ваш пароль "
    "и ссылка для подтверждения регистрации";

bool hasDotAfterAtSign(const std::string& text) {
    return text.find('.', text.find('@')) != std::string::npos;
}

/// Two centred lines, of which the second ends in a link.
Layout* createAgreementNotice(float width) {
    const int fontSize = NodeUtils::getFontSize(FontSize::Step3);
    Label* const upperLine = wrapped(regularLabel("Регистрируясь в приложении, вы принимаете", fontSize),
                                     width, TextAlignment::Center);
    Label* const lead = regularLabel("условия ", fontSize);
    Label* const link = regularLabel("лицензионного соглашения", fontSize);

    Layout* const notice = Layout::create({width, upperLine->height() + lead->height()});
    // Centres lead and link as one line: with a width of 400, a lead of 60 and a link of 200 this
    // is 130, so the pair spans 70 to 330.
    const float linkLeft = (width + lead->width() - link->width()) / 2;
    addAt(*notice, upperLine, anchor::kBottom, {width / 2, lead->height()});
    addAt(*notice, lead, anchor::kBottomRight, {linkLeft, 0});
    addAt(*notice, link, anchor::kBottomLeft, {linkLeft, 0});
    addAt(*notice, DrawNode::create(), anchor::kBottomLeft, {linkLeft, -kUnderlineDrop})
        ->drawLine({}, {link->width(), 0}, kWhite);
    return notice;
}

}  // namespace

bool VelunarLoginRegistrationScene::init() {
    const float inset = SafeAreaInsetsHelper::getBottom();
    const float rowWidth = width() * kRowWidth;
    // The bottom inset makes the row lower: a screen 1000 wide with an inset of 40 gives 650 *
    // 0.12 - 20 = 58.
    if (!initForm("Создайте аккаунт", {rowWidth, rowWidth * kRowHeight - inset / 2})) {
        return false;
    }
    const float gap = height() * kGap;
    addPrompt(kExplanation + deployment().siteDomain, width() * kPromptWidth, 2 * gap);
    email_ = addEmailField(2 * gap);
    addSubmitButton("Зарегистрироваться", gap,
                    std::bind_front(&VelunarLoginRegistrationScene::startRegistration, this));
    // The whole notice takes the tap, not just the underlined words. Adding the inset keeps it
    // clear of the screen's unsafe bottom edge.
    addAt(*this, createAgreementNotice(rowWidth), anchor::kBottom, {width() / 2, gap + inset})->onTap([this] {
        addChild(LicensePopup::create(), kAgreementZ);
    });
    return true;
}

void VelunarLoginRegistrationScene::startRegistration(Widget* /*sender*/, TouchPhase phase) {
    // A touch reports several phases; acting on the last alone sends one request per tap.
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string& email = email_->text();
    if (!hasDotAfterAtSign(email)) {
        // Empty text fails the same check, so the message is chosen here.
        MessageBox(email.empty() ? kMissingEmailError : kMalformedEmailError);
        return;
    }
    const auto [onOk, onError] = awaitServer([] { showMessageBox(kRegisteredText, ""); });
    ZudedeVuvorodLoginManager::getInstance()->startRegister(email, "", onOk, onError);
}

}  // namespace velunar
