#include "account/profile_popup.h"

#include "account/login_manager.h"
#include "catalogue/api_manager.h"
#include "core/back_key.h"
#include "core/host_services.h"
#include "core/scene_manager.h"
#include "core/user_manager.h"
#include "player/player_settings.h"
#include "ui/elements.h"
#include "ui/native_alert.h"
#include "ui/node_utils.h"
#include "ui/panel_parts.h"

namespace velunar {
using namespace engine;
namespace {

// In layout units.
constexpr double kPanelWidth = 466.6648 * 1.2;
constexpr double kPanelHeight = 366.6652 * 1.2;
constexpr double kHeaderHeight = 116.6662 * 1.2;
constexpr double kAvatarRadius = 41.6665 * 1.2;
constexpr double kExitSide = 33.3332 * 1.2;
constexpr double kExitMargin = 16.6666 * 1.2;
constexpr double kCutNameSlack = 8.3333;
constexpr double kRowHeight = 68.33306 * 1.2;
constexpr double kRowIconScale = 0.83333 * 0.5;
constexpr double kSecondaryTextGap = 20.83325;

// In fractions of a row.
constexpr Vec2 kRowIconPlace{0.1, 0.5};
constexpr Vec2 kRowTextPlace{0.2, 0.5};

constexpr Color3B kHeaderColor{247, 247, 247};
constexpr Color3B kNameColor{51, 51, 51};
constexpr Color3B kExitColor{182, 182, 182};
constexpr Color3B kRowColor{85, 85, 85};
constexpr Color3B kSecondaryTextColor{175, 175, 175};

/// Twice as large as its icon, to be easy to hit.
Button* createExitButton(std::function<void()> onTap) {
    const float side = units(kExitSide);
    Button* const button = createTapArea(Size{side, side} * 2, std::move(onTap));
    addCentered(*button, iconOfWidth("ZudedeVuvorodVelunar/profile_popup/exit.png", side, kExitColor));
    return button;
}

/// Gives the left edge of the exit icon, which follows the name. A name that would push it out is cut.
float fitNameAndExit(Label& name, float headerWidth) {
    const float margin = units(kExitMargin);
    const float rightmost = headerWidth - units(kExitSide) - margin;
    const float afterName = name.x() + name.width() + margin;
    if (afterName <= rightmost) {
        return afterName;
    }
    NodeUtils::fixLabelWidth(&name, rightmost - margin - name.x() - units(kCutNameSlack));
    return rightmost;
}

}  // namespace

void ProfilePopup::initUI(Ref* /*opener*/) {
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &ProfilePopup::close);
    addDimmer();
    panel_ = addChild(Node::create());
    panel_->setContentSize({units(kPanelWidth), units(kPanelHeight)});
    panel_->setAnchor(anchor::kTopRight);
    addHeader();
    addBody();
    pointer_ = addAt(*panel_, createPanelPointer(Pointing::Up, kHeaderColor), anchor::kBottomRight,
                     panel_->contentSize().at(anchor::kTopRight));
}

void ProfilePopup::addHeader() {
    const Size size{panel_->width(), units(kHeaderHeight)};
    Node* const header =
        addAt(*panel_, createPanelTop(size, kHeaderColor), anchor::kTopLeft, {0, panel_->height()});
    // Squares the corner on which the pointer stands.
    header->addChild(ColorLayer::create(kHeaderColor, size / 2))->setPosition(size.center());

    const auto& user = ZudedeVuvorodAPIManager::getInstance()->getUserInfo();
    const float middle = size.height / 2;
    addAt(*header, NodeUtils::getUserAvatar(std::to_string(user.id), units(kAvatarRadius), false),
          anchor::kCenter, {middle, middle});
    Label* const name = addAt(*header, boldLabel(user.name, units(text_size::kHeading), kNameColor),
                              anchor::kLeft, {size.height, middle});
    addAt(*header, createExitButton([this] { confirmSignOut(); }), anchor::kCenter,
          {fitNameAndExit(*name, size.width) + units(kExitSide) / 2, middle});
}

void ProfilePopup::addBody() {
    const Size size{panel_->width(), panel_->height() - units(kHeaderHeight)};
    Node* const body = addAt(*panel_, createPanelBottom(size, kWhite), anchor::kBottomLeft, {});

    const float rowHeight = units(kRowHeight);
    const auto addRow = [&](auto action, const char* icon, const char* text, float top) {
        addAt(*body,
              initButton(std::bind_front(action, this), icon, text, rowHeight, kRowColor, kRowColor, ""),
              anchor::kTop, {size.width / 2, top});
    };
    const float betweenRows = size.height * 2 / 3;
    addRow(&ProfilePopup::dictionary, "ZudedeVuvorodVelunar/profile_popup/dict.png", "Мой словарь",
           betweenRows + rowHeight);
    addRow(&ProfilePopup::feedback, "ZudedeVuvorodVelunar/profile_popup/mail.png", "Обратная связь",
           betweenRows);
}

Button* ProfilePopup::initButton(TouchListener action, const std::string& icon, const std::string& text,
                                 float height, Color3B iconColor, Color3B textColor,
                                 const std::string& secondaryText) {
    const Size size{units(kPanelWidth), height};
    Button* const row = Button::createArea(size);
    row->setAnchor(anchor::kCenter);
    row->addTouchEventListener([this, action = std::move(action)](Widget* sender, TouchPhase phase) {
        if (isClosing()) {
            return;
        }
        notify(action, sender, phase);
        if (phase == TouchPhase::Ended) {
            close();
        }
    });

    Sprite* const picture = addAt(*row, createIcon(icon, iconColor), anchor::kCenter, size.at(kRowIconPlace));
    picture->setScale(units(kRowIconScale));
    picture->setName("icon");

    const float fontSize = units(text_size::kTitle);
    const Label* const label =
        addAt(*row, regularLabel(text, fontSize, textColor), anchor::kLeft, size.at(kRowTextPlace));
    if (!secondaryText.empty()) {
        addAt(*row, regularLabel(secondaryText, fontSize, kSecondaryTextColor), anchor::kLeft,
              label->position() + Vec2{label->width() + units(kSecondaryTextGap), 0});
    }
    return row;
}

void ProfilePopup::setPopupPosition(Vec2 tip) {
    panel_->setPosition({tip.x, tip.y - pointer_->height()});
    setContentRect(panel_);
    growIn(*panel_);
}

void ProfilePopup::dictionary(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        SceneManager::showSceneFromBottom(SceneType::Dictionary);
    }
}

void ProfilePopup::feedback(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        SceneManager::showSceneFromBottom(SceneType::Feedback);
    }
}

void ProfilePopup::confirmSignOut() {
    if (isClosing()) {
        return;
    }
    NativeAlert::showWithCallback("", "Выйти из текущего аккаунта?", "Отмена", "Выйти", "", 0,
                                  whileAlive(this, [this](int /*tag*/, NativeAlert::ButtonType button) {
                                      if (button == NativeAlert::ButtonType::Positive) {
                                          signOut();
                                      }
                                  }));
}

void ProfilePopup::signOut() {
    PlayerSettingsHelper::reset();
    VelunarApiManager::getInstance()->resetPreviewsCache();
    VelunarApiManager::getInstance()->resetFilters();
    // In this order, the request takes along the cookie that tells the server whose session to end.
    ZudedeVuvorodLoginManager::getInstance()->logout({}, {});
    CookiesHelper::clearCookies();

    BackKeyAndroidHelper::removeBackKeyPopupCallback(this);
    removeFromParent();
    SceneManager::loadScene(SceneType::Login);
}

}  // namespace velunar
