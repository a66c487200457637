/*
 * Fills the top panel of the catalogue screen with the category menu, search and filters at the
 * left, and the avatar and information buttons at the right. The buttons are squares as high as
 * the panel. The outer one of each pair is placed by the safe area, and the inner one by the x of
 * the outer. Taps open other scenes or popups, while a new category or filter goes back through
 * setCurrentCategory.
 */
#include "account/profile_popup.h"
#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "core/screen_metrics.h"
#include "core/user_manager.h"
#include "screens/category_menu.h"
#include "screens/filters_popup.h"
#include "screens/main_scene.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

// Shares of a button's side, which is the panel's height.
constexpr double kSearchIconHeight = 0.6 * 0.91;
constexpr double kAboutIconWidth = 0.75;
constexpr float kAvatarRadius = 0.375F;
// A share of the button's size. The avatar touches the right edge, so its centre lies one radius
// in from there: 1 - 0.375 = 0.625 of the width.
constexpr Vec2 kProfilePointerTip{1 - kAvatarRadius, 0.2};

Button* addSquareButton(Node& panel, float left, std::function<void()> onTap) {
    return addAt(panel, createTapArea({panel.height(), panel.height()}, std::move(onTap)),
                 anchor::kBottomLeft, {left, 0});
}

void showProfile(const Node& avatarButton) {
    ProfilePopup* popup = ProfilePopup::create(nullptr);
    // The popup is shown by SceneManager and not inside the panel, so the point is converted to
    // world coordinates.
    popup->setPopupPosition(avatarButton.toWorld(avatarButton.contentSize().at(kProfilePointerTip)));
    SceneManager::showPopup(popup);
}

}  // namespace

void VelunarMainScene::initMainSceneTopPanel() {
    topPanel()->addChild(
        make<CategoryMenu>(topPanel()->contentSize(), sizeBelowTopPanel().height, category_,
                           [this](FilterCategoryType chosen) { setCurrentCategory(chosen); }));
    addSearchAndFilterButtons();
    addAboutAndAvatarButtons();
}

void VelunarMainScene::addSearchAndFilterButtons() {
    Node& panel = *topPanel();
    const float side = panel.height();

    Button* search = addSquareButton(panel, SafeAreaInsetsHelper::getLeft(),
                                     [] { SceneManager::showSceneFromBottom(SceneType::Search); });
    const Node* searchIcon = addCentered(
        *search, iconOfHeight("ZudedeVuvorodVelunar/lupa.png", kSearchIconHeight * side, palette::kIcon));

    Button* filters = addSquareButton(panel, search->x() + side, [this] { showFilters(); });
    filterIcon_ =
        addAt(*filters, createIcon("ZudedeVuvorodVelunar/filtersIcon.png"), anchor::kLeft, {0, side / 2});
    // Borrows the factor of the search icon, so both pictures are reduced alike: if the search
    // icon came out at 0.5, this one is drawn at 0.5 too.
    filterIcon_->setScale(searchIcon->scale().x);
    colorFilterIcon();
}

void VelunarMainScene::addAboutAndAvatarButtons() {
    Node& panel = *topPanel();
    const float side = panel.height();

    // With a panel 1000 wide, a side of 100 and no inset, this button starts at 900 and the
    // avatar's at 800.
    Button* about = addSquareButton(panel, panel.width() - SafeAreaInsetsHelper::getRight() - side,
                                    [] { SceneManager::pushScene(SceneType::About); });
    addCentered(*about,
                iconOfWidth("ZudedeVuvorodVelunar/info_icon.png", kAboutIconWidth * side, palette::kIcon));

    Button* avatar = addSquareButton(panel, about->x() - side, {});
    // The handler needs the button's own pointer to place the popup, so it is set after the button
    // exists.
    avatar->onTap([avatar] { showProfile(*avatar); });
    const std::string userId = std::to_string(ZudedeVuvorodAPIManager::getInstance()->getUserInfo().id);
    addAt(*avatar, NodeUtils::getUserAvatar(userId, kAvatarRadius * side, false), anchor::kRight,
          {side, side / 2});
}

void VelunarMainScene::showFilters() {
    FiltersPopup* popup = FiltersPopup::create(nullptr);
    // The popup is not a child of this screen, so the callback is tied to the screen's lifetime.
    popup->change_filter_callback = whileAlive(this, [this] {
        colorFilterIcon();
        // Choosing the same category again reruns the filtering with the changed filter.
        setCurrentCategory(category_);
    });
    SceneManager::showPopup(popup);
}

void VelunarMainScene::colorFilterIcon() {
    filterIcon_->setColor(VelunarApiManager::getInstance()->isFilterDefault() ? palette::kIcon
                                                                              : palette::kAccent);
}

}  // namespace velunar
