/*
 * Builds the top panel in stages, each calling the one before: the bare panel, then the glass,
 * title and back button, then the heart, then the search button. All of them work on `topPanel_`,
 * which the first stage sets, and sizes and places are shares of its width and height.
 */
#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "core/screen_metrics.h"
#include "ui/base_scene.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kPanelHeight = 58.3331 * 1.2;  // layout units
constexpr Color4B kVeilColor{60, 75, 88, 190};

// Shares of the panel's width.
constexpr double kButtonWidth = 0.1;
// On a panel 1000 wide without insets, the back button covers 0 to 100 and this one 45 to 145.
// With a margin of 15 their icons start at 15 and 60.
constexpr double kSearchButtonLeft = 0.45 * kButtonWidth;
constexpr double kIconMargin = 0.015;
// A centred title on a panel 1000 wide keeps between 125 and 875.
constexpr float kWidestTitle = 0.75F;  // clear of the icons

constexpr double kIconHeight = 0.6 * 0.91;  // of the panel's

constexpr char kBackIcon[] = "ZudedeVuvorodVelunar/nazad.png";
constexpr char kSearchIcon[] = "ZudedeVuvorodVelunar/lupa.png";
constexpr char kLikedIcon[] = "ZudedeVuvorodVelunar/like_icon_on.png";
constexpr char kNotLikedIcon[] = "ZudedeVuvorodVelunar/like_icon_off.png";

// Remembers its state beside the picture, so that `flip` needs no answer from the server.
class Heart : public Sprite {
public:
    explicit Heart(bool isLiked) { show(isLiked); }

    void flip() { show(!isLiked_); }

private:
    void show(bool isLiked) {
        isLiked_ = isLiked;
        setTexture(isLiked ? kLikedIcon : kNotLikedIcon);
    }

    bool isLiked_ = false;
};

/// `side` is the left or the right anchor: the edge of the button that stands at `x`, and that has the icon.
void addPanelButton(Layout& panel, Sprite* icon, Vec2 side, double x, std::function<void()> onTap) {
    Button* button = createTapArea({kButtonWidth * panel.width(), panel.height()}, std::move(onTap));
    // The anchor's zero height stands the button on the panel's bottom edge. A right-hand button
    // 100 wide at 960 covers 860 to 960.
    addAt(panel, button, {side.x, 0}, {x, 0});

    const double margin = kIconMargin * panel.width();
    icon->scaleToHeight(kIconHeight * panel.height());
    icon->setColor(palette::kIcon);
    // Measured inside the button: the icon's own left or right edge lies one margin in from the
    // same edge of the button.
    addAt(*button, icon, side,
          {side == anchor::kLeft ? margin : button->width() - margin, panel.height() / 2});
}

void addFrostedGlass(Layout& panel) {
    Sprite* blur = addAt(panel, Sprite::create(), anchor::kBottomLeft, {});
    blur->setFlippedVertically(true);
    blur->setName(VelunarBaseScene::kBlurSpriteName);

    // Added after the blur sprite, so that it tints whatever picture fills that sprite.
    panel.addChild(ColorLayer::create(kVeilColor, panel.contentSize()))->setBlend(Blend::Premultiplied);
}

}  // namespace

void VelunarBaseScene::createTopPanel() {
    topPanel_ = addChild(Layout::create({width(), units(kPanelHeight)}), kTopPanelZ);
    // Puts the panel's top edge at the top of the screen.
    topPanel_->setY(height() - topPanel_->height());
    topPanel_->setBackgroundColor(palette::kPanel);
}

void VelunarBaseScene::createTopPanelWithBackAction(const std::string& title) {
    createTopPanel();
    // Added before the title and the buttons, so that it lies beneath them.
    addFrostedGlass(*topPanel_);
    addTopPanelTitle(title);
    addPanelButton(*topPanel_, createIcon(kBackIcon), anchor::kLeft, SafeAreaInsetsHelper::getLeft(),
                   [this] { back(); });
}

void VelunarBaseScene::createTopPanelWithBackActionAndLike(const std::string& title, int movieId,
                                                           bool liked) {
    createTopPanelWithBackAction(title);
    auto* heart = make<Heart>(liked);
    const float right = topPanel_->width() - SafeAreaInsetsHelper::getRight();
    // The heart answers the finger at once, whatever the server will say.
    addPanelButton(*topPanel_, heart, anchor::kRight, right, [heart, movieId] {
        // Both replies are ignored, so the heart keeps its new state even if the request fails.
        VelunarApiManager::getInstance()->requestToggleLike(
            movieId, [](bool) {}, [] {});
        heart->flip();
    });
}

void VelunarBaseScene::createTopPanelWithBackActionAndLikeAndSearch(const std::string& title, int movieId,
                                                                    bool liked,
                                                                    std::function<void()> onSearch) {
    createTopPanelWithBackActionAndLike(title, movieId, liked);
    const double left = kSearchButtonLeft * topPanel_->width() + SafeAreaInsetsHelper::getLeft();
    addPanelButton(*topPanel_, createIcon(kSearchIcon), anchor::kLeft, left,
                   [onSearch = std::move(onSearch)] {
                       // The callback is empty by default, which `notify` allows for.
                       notify(onSearch);
                       SceneManager::showSceneFromBottom(SceneType::Search);
                   });
}

void VelunarBaseScene::addTopPanelTitle(const std::string& title) {
    Label* label = addCentered(*topPanel_, regularLabel(title, units(text_size::kTitle), palette::kText));
    // Limits the finished label, so it has to follow the setting of text and font size.
    NodeUtils::fixLabelWidth(label, kWidestTitle * topPanel_->width());
}

Size VelunarBaseScene::sizeBelowTopPanel() const {
    // Without a panel this is the whole screen.
    return {width(), height() - (topPanel_ ? topPanel_->height() : 0)};
}

}  // namespace velunar
