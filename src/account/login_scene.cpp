#include "account/login_scene.h"

#include "account/login_manager.h"
#include "core/host_services.h"
#include "core/scene_manager.h"
#include "core/screen_metrics.h"
#include "engine/storage/settings.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/native_alert.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char kFirstTimeKey[] = "first_time";

// In layout units.
constexpr double kLogoScale = 0.83333 * 0.5;
constexpr double kIconScale = 0.83333 / 2.25;
constexpr double kButtonWidth = 216.6658 * 1.2;
constexpr double kButtonHeight = 70.83305 * 1.2;
constexpr double kButtonRadius = 8.3333;
constexpr double kButtonGap = 24.9999;

constexpr double kLogoMargin = 0.75;  // of its own height
constexpr double kWelcomeY = 0.67;    // of the screen's height
constexpr float kRuleThickness = 2;   // points

constexpr Color3B kWelcomeColor{242, 242, 242};
constexpr Color4B kRuleColor{189, 202, 219, 25};

struct SocialLook {
    const char* text;
    const char* icon;
    Color3B top;
    Color3B bottom;
    Color3B shadow;
};

constexpr SocialLook kFacebookLook{
    "Facebook", "ZudedeVuvorodVelunar/fb_icon.png", {58, 88, 155}, {65, 105, 193}, {37, 65, 126}};
constexpr SocialLook kVkLook{
    "ВКонтакте", "ZudedeVuvorodVelunar/vk_icon.png", {57, 94, 136}, {68, 111, 159}, {42, 80, 123}};
constexpr SocialLook kGoogleLook{
    "Google+", "ZudedeVuvorodVelunar/gp_icon.png", {224, 47, 47}, {240, 69, 69}, {190, 30, 30}};

int textSize() {
    return NodeUtils::getFontSize(FontSize::Step2);
}

ColorButton* createSocialButton(const SocialLook& look, TouchListener listener) {
    ColorButton::Option option =
        ColorButton::plainOption(look.top, look.text, textSize(), units(kButtonRadius));
    option.secondColor = look.bottom;
    option.shadowColor = look.shadow;
    auto* const button = ColorButton::createWithOption({units(kButtonWidth), units(kButtonHeight)}, option);
    button->addTouchEventListener(std::move(listener));
    LoginScene::addIcon(button, button->label(), look.icon);
    return button;
}

Button* createBarButton(Size size, const char* text, TouchListener listener) {
    Button* const button = Button::createArea(size);
    button->addTouchEventListener(std::move(listener));
    addAt(*button, regularLabel(text, textSize()), anchor::kCenter,
          size.center() + Vec2{0, SafeAreaInsetsHelper::getBottom()});
    return button;
}

/// True only once on a device.
bool takeFirstTime() {
    Settings& settings = *Settings::getInstance();
    if (!settings.getBool(kFirstTimeKey, true)) {
        return false;
    }
    settings.setBool(kFirstTimeKey, false);
    settings.flush();
    return true;
}

}  // namespace

bool LoginScene::init() {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    addGreeting();
    addSocialButtons();
    addBottomBar();
    if (takeFirstTime()) {
        showSlides();
    }
    return true;
}

Color4B LoginScene::getColorBackground() const {
    return palette::kBackground;
}

void LoginScene::addGreeting() {
    Sprite* const logo = createIcon("ZudedeVuvorodVelunar/tavrik_movie_white_logo.png");
    logo->setScale(units(kLogoScale));
    addAt(*this, logo, anchor::kTop, {width() / 2, height() - kLogoMargin * logo->scaledSize().height});

    Label* const welcome = regularLabel(
        "Добро пожаловать! Для просмотра сериалов, фильмов и\n"
        "мультфильмов необходимо зарегистрироваться",
        textSize(), kWelcomeColor);
    welcome->setAlignment(TextAlignment::Center);
    addAt(*this, welcome, anchor::kCenter, {width() / 2, height() * kWelcomeY});
}

void LoginScene::addSocialButtons() {
    const Vec2 middle{width() / 2, height() * (1 - kWelcomeY) + SafeAreaInsetsHelper::getBottom()};
    const Vec2 step{units(kButtonWidth + kButtonGap), 0};
    const auto add = [this](const SocialLook& look, auto handler, Vec2 center) {
        addAt(*this, createSocialButton(look, std::bind_front(handler, this)), anchor::kCenter, center);
    };
    add(kFacebookLook, &LoginScene::startFbLogin, middle - step);
    add(kVkLook, &LoginScene::startVkLogin, middle);
    add(kGoogleLook, &LoginScene::startGpLogin, middle + step);
}

void LoginScene::addIcon(Node* button, Node* label, const std::string& icon) {
    Sprite* const picture = createIcon(icon);
    picture->setScale(units(kIconScale));
    const Vec2 center = button->contentSize().center();
    const float halfGroup = (picture->scaledSize().width + label->scaledSize().width) / 2;
    addAt(*button, picture, anchor::kLeft, {center.x - halfGroup, center.y});
    label->place(anchor::kRight, {center.x + halfGroup, label->y()});
}

void LoginScene::addBottomBar() {
    const Size half{width() / 2, units(kButtonHeight)};
    const float ruleY = half.height - kRuleThickness + SafeAreaInsetsHelper::getBottom();
    addChild(ColorLayer::create(kRuleColor, {width(), kRuleThickness}))->setY(ruleY);
    addChild(ColorLayer::create(kRuleColor, {kRuleThickness, ruleY}))->setX(half.width - kRuleThickness / 2);

    addAt(*this, createBarButton(half, "Регистрация", std::bind_front(&LoginScene::startRegistration, this)),
          anchor::kBottomLeft, {});
    addAt(*this, createBarButton(half, "Вход", std::bind_front(&LoginScene::startEmailLogin, this)),
          anchor::kBottomLeft, {half.width, 0});
}

void LoginScene::startVkLogin(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        startSocialLogin(SocialType::Vk);
    }
}

void LoginScene::startFbLogin(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        startSocialLogin(SocialType::Facebook);
    }
}

void LoginScene::startGpLogin(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        startSocialLogin(SocialType::Google);
    }
}

void LoginScene::startRegistration(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        SceneManager::pushScene(SceneType::Registration);
    }
}

void LoginScene::startEmailLogin(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        SceneManager::pushScene(SceneType::LoginEmail);
    }
}

void LoginScene::startSocialLogin(SocialType type, const std::string& /*token*/,
                                  const std::string& /*userId*/) {
    SceneManager::setAllEnable(false);
    // Neither callback reaches the screen, so it need not be held for them.
    ZudedeVuvorodLoginManager::getInstance()->startSocialLogin(
        type,
        [] {
            CookiesHelper::flushCookies();
            NodeUtils::authorizedUserAction();
            SceneManager::setAllEnable(true);
            SceneManager::loadScene(SceneType::Main);
        },
        [](const TE_Error& error) {
            SceneManager::setAllEnable(true);
            if (!error.message.empty()) {
                MessageBox(error);
            }
        });
}

}  // namespace velunar
