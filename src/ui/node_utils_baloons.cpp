/*
 * Assembles two kinds of balloon: one that plays a video beside a node, and one that asks a
 * question with two buttons. In both, the balloon is first added to the parent, then given its
 * content and callbacks, and opened last. Measures are shares of the visible height or of the
 * balloon, so the layout scales with the screen. Callbacks from the caller pass through boundTo,
 * which ties them to the parent's life.
 */
#include "engine/media/video_player.h"
#include "engine/scene/stage.h"
#include "ui/attached_baloon.h"
#include "ui/center_baloon.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kExplanationZ = 3;
constexpr double kExplanationSide = 0.4;   // of the screen's height
constexpr double kExplanationVideo = 0.9;  // of the balloon's size

constexpr double kNotificationHeight = 0.7;  // of the screen's
// Width over height. On a screen 1000 high the notification is 700 high and about 1041 wide.
constexpr double kNotificationAspect = 1.4877330716388617;

// Shares of the notification's size.
constexpr Vec2 kTextBox{0.5, 0.31};
// With a box half as wide as the notification, the text spans 0.03 to 0.53 of the width, which
// keeps it in the left half or close to it.
constexpr Vec2 kTextCenter{0.28, 0.75};

// Shares of its width.
constexpr Size kButtonSize{0.35, 0.1};
constexpr double kButtonLeft = 0.12;

// Shares of the screen's height.
constexpr double kFirstButtonBottom = 0.18;
// Button heights follow the notification's width, but these offsets follow the screen. At a screen
// height of 1000 a button is about 104 high, so the second covers 40 to 144 and the first starts
// at 180. Check for overlap when changing either share.
constexpr double kSecondButtonBottom = 0.04;

constexpr double kButtonRadius = 16;  // points
constexpr Color3B kSecondButtonColor{60, 75, 88};
constexpr Color3B kSecondButtonBorder{71, 97, 119};

void addNotificationText(Layout& content, const std::string& text) {
    Label* label = boldLabel(text, NodeUtils::getFontSize(FontSize::Step3));
    const Vec2 box = content.contentSize().at(kTextBox);
    label->setDimensions({box.x, box.y});
    label->setAlignment(TextAlignment::Center);
    addAt(content, label, anchor::kCenter, content.contentSize().at(kTextCenter));
}

ColorButton* addNotificationButton(Layout& content, const std::string& text, Color3B color, bool shadow,
                                   double bottom) {
    ColorButton::Option option =
        ColorButton::plainOption(color, text, NodeUtils::getFontSize(FontSize::Step3), kButtonRadius);
    option.font = kBoldFont;
    option.shadow = shadow;
    return addAt(content, ColorButton::createWithOption(kButtonSize * content.width(), option),
                 anchor::kBottomLeft, {kButtonLeft * content.width(), bottom * visibleSize().height});
}

/// `callback`, which may be empty, for as long as `parent` lives.
NodeUtils::Callback boundTo(Node* parent, NodeUtils::Callback callback) {
    // The result can be called even when the callback is empty, because notify stands in between.
    // answerWith depends on that.
    return whileAlive(parent, [callback = std::move(callback)] { notify(callback); });
}

void answerWith(Widget& button, IBaloon* baloon, NodeUtils::Callback callback) {
    // The callback is called without a test for emptiness, so pass one that came from boundTo. It
    // runs before the balloon starts to close.
    onFirstTap(button, whileAlive(baloon, [baloon, callback = std::move(callback)] {
                   callback();
                   baloon->close();
               }));
}

}  // namespace

void NodeUtils::showVideoExplanationBaloon(Node* parent, Node* anchorNode, const std::string& url,
                                           Callback onClosed) {
    // A square: a screen 1000 high gives a balloon of 400 x 400 and a video area of 360 x 360.
    const double side = kExplanationSide * visibleSize().height;
    const Size size{side, side};
    auto* baloon = parent->addChild(AttachedToNodeBaloon::create(anchorNode), kExplanationZ);
    baloon->setBackground("wordInfoPopupBack.png");
    baloon->setTriangleSprite("filterPopupTriangle.png");

    Layout* content = Layout::create(size * kExplanationVideo);
    // With no completion callback and no removal, the player stays in the balloon after the video
    // ends, and a tap can still reach it.
    VideoPlayer* video = addCentered(*content, createVideoPlayerWithPreloader(url, content->contentSize(), {},
                                                                              /*removeWhenCompleted=*/false,
                                                                              /*noBackground=*/false));
    // The state is read at the moment of the tap, so there is no separate flag to keep in step
    // with the player.
    content->onTap([video] { video->isPlaying() ? video->pause() : video->play(); });

    // Playback waits until the balloon has opened and stops as soon as closing starts, so no sound
    // runs on through the closing. These callbacks are set before open so that none of its events
    // is missed.
    baloon->setOpenedCallback([video] { video->play(); });
    baloon->setStartCloseCallback([video] { video->stop(); });
    baloon->setClosedCallback(boundTo(parent, std::move(onClosed)));
    baloon->open(size, content);
}

void NodeUtils::showNotificationBaloon_inner(const std::string& text, const std::string& firstButtonText,
                                             const std::string& secondButtonText, Callback onFirst,
                                             Callback onSecond, Node* parent) {
    const double height = kNotificationHeight * visibleSize().height;
    const Size size{height * kNotificationAspect, height};
    auto* baloon = parent->addChild(CenterBaloon::create(), CenterBaloon::kZ);

    Layout* background = Layout::create(size);
    addAt(*background, iconOfHeight("ZudedeVuvorodVelunar/zummo_notifications.png", height),
          anchor::kBottomLeft, {});

    Layout* content = Layout::create(size);
    addNotificationText(*content, text);
    ColorButton* first = addNotificationButton(*content, firstButtonText, palette::kButton, /*shadow=*/true,
                                               kFirstButtonBottom);
    ColorButton* second = addNotificationButton(*content, secondButtonText, kSecondButtonColor,
                                                /*shadow=*/false, kSecondButtonBottom);
    second->addBorder(kSecondButtonBorder);
    answerWith(*first, baloon, boundTo(parent, std::move(onFirst)));
    answerWith(*second, baloon, boundTo(parent, std::move(onSecond)));

    // The background has the same size as the content, so positions in the content match places in
    // the picture.
    baloon->setBackground(background);
    baloon->open(size, content);
}

}  // namespace velunar
