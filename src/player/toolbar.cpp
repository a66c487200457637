/*
 * Lays out the player's bar and passes its touches on to the handlers. The buttons are placed from
 * both ends inwards, and the slider takes the room left between the time and the leftmost visible
 * button. Play, pause and the slider stay disabled until `enablePlayback`. Touches reach
 * `touchSlider` by two ways, from the slider itself and from the bar around it, where
 * `followTouch` turns them into the same phases.
 */
#include "player/toolbar.h"

#include "core/screen_metrics.h"
#include "player/player_look.h"
#include "player/time_text.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

// Layout units.
constexpr double kGap = 8.3333;
constexpr double kGapBeforeSlider = 3 * kGap;
constexpr double kSliderHeight = 5.83331;
constexpr double kBallHeight = 37.49985;

// Shares of a button's height.
constexpr double kPlayIconShare = 0.6;
constexpr double kSettingsIconShare = 0.65;
constexpr double kSwitchIconShare = 0.7;

constexpr Color3B kSettingsColor{170, 190, 207};
constexpr Color3B kOpenSettingsColor{46, 58, 67};

struct Icon {
    const char* picture;
    // Under this name the picture is found again among the button's children, so two pictures on
    // one button need different names.
    const char* name = "icon";
};

struct SwitchIcons {
    Icon on;
    Icon off;
};

constexpr Icon kPlayIcon{"ZudedeVuvorodVelunar/Play.png"};
constexpr Icon kPauseIcon{"ZudedeVuvorodVelunar/Pause-1.png"};
constexpr Icon kSettingsIcon{"ZudedeVuvorodVelunar/player_settings_icon.png"};
constexpr SwitchIcons kEnglishIcons{{"ZudedeVuvorodVelunar/Eng_pressed_on.png", "en_on"},
                                    {"ZudedeVuvorodVelunar/Eng_off.png", "en_off"}};
constexpr SwitchIcons kRussianIcons{{"ZudedeVuvorodVelunar/Rus_pressed_on.png", "rus_on"},
                                    {"ZudedeVuvorodVelunar/Rus_off.png", "rus_off"}};

void addIcon(Node& button, const Icon& icon, double heightShare) {
    addCentered(button, iconOfHeight(icon.picture, button.height() * heightShare))->setName(icon.name);
}

// Both pictures lie on top of each other, and `showSwitch` leaves one of them visible.
void addSwitchIcons(Node& button, const SwitchIcons& icons) {
    addIcon(button, icons.on, kSwitchIconShare);
    addIcon(button, icons.off, kSwitchIconShare);
}

// The children are used without a check, so `addSwitchIcons` must have filled the button with the
// same icons before.
void showSwitch(Node& button, const SwitchIcons& icons, bool isOn) {
    button.childByName(icons.on.name)->setVisible(isOn);
    button.childByName(icons.off.name)->setVisible(!isOn);
}

}  // namespace

// The order of the calls matters, since each part is placed from earlier ones: the time from the
// play button, the switches from the settings button, and the slider from the time and the
// switches.
PlayerToolbar::PlayerToolbar(Size size, Languages available, Handlers handlers)
    : handlers_(std::move(handlers)), buttonSide_(size.height) {
    // The bar is higher than its buttons by the bottom inset. `buttonSide_` keeps the height
    // without it.
    setContentSize({size.width, size.height + SafeAreaInsetsHelper::getBottom()});
    addPlayAndPause();
    addTime();
    addSettings();
    addSwitches(available);
    addSlider(available);
    addTouchEventListener([this](Widget*, TouchPhase phase) { followTouch(phase); });
}

void PlayerToolbar::enablePlayback() {
    play_->setEnabled(true);
    pause_->setEnabled(true);
    slider_->setTouchEnabled(true);
    // The bar takes touches of its own for the slider, so it has to be enabled along with it.
    setTouchEnabled(true);
}

void PlayerToolbar::showPlaying(bool isPlaying) {
    play_->setVisible(!isPlaying);
    pause_->setVisible(isPlaying);
}

void PlayerToolbar::showLanguages(Languages on) {
    showSwitch(*english_, kEnglishIcons, on.english);
    showSwitch(*russian_, kRussianIcons, on.russian);
}

void PlayerToolbar::showSettingsOpen(bool isOpen) {
    settings_->childByName(kSettingsIcon.name)->setColor(isOpen ? kOpenSettingsColor : kSettingsColor);
}

/// The time may have been shown without hours already, while the duration was unknown, so the slider is
/// measured from where the time ends now. Its right end stays.
void PlayerToolbar::dropHours() {
    const float right = slider_->x() + slider_->width();
    time_->setText(progressText(0, 0));
    const float left = time_->boundingBox().right() + units(kGapBeforeSlider);
    // The slider only ever grows to the left, so a second call changes nothing. With its ends at
    // 300 and 800 and a new left of 260, it moves to 260 and becomes 540 wide.
    if (left < slider_->x()) {
        slider_->setX(left);
        slider_->setContentSize({right - left, slider_->height()});
    }
}

Vec2 PlayerToolbar::settingsButtonTop() const {
    return settings_->toWorld(settings_->contentSize().at(anchor::kTop));
}

Button* PlayerToolbar::addButton(float left, std::function<void()> onTap) {
    // Raised by the bottom inset, so that the button stays clear of the screen's edge.
    return addAt(*this, createTapArea({buttonSide_, buttonSide_}, std::move(onTap)), anchor::kBottomLeft,
                 {left, SafeAreaInsetsHelper::getBottom()});
}

void PlayerToolbar::addPlayAndPause() {
    play_ = addButton(SafeAreaInsetsHelper::getLeft(), handlers_.play);
    addIcon(*play_, kPlayIcon, kPlayIconShare);
    play_->setEnabled(false);

    // Shares the place of the play button; `showPlaying` shows one of the two.
    pause_ = addButton(play_->x(), handlers_.pause);
    addIcon(*pause_, kPauseIcon, kPlayIconShare);
    pause_->setEnabled(false);

    showPlaying(false);
}

void PlayerToolbar::addTime() {
    // The placeholder has hours, so the slider, which is measured from this label's right edge,
    // leaves room for the longest form of the time.
    time_ = addAt(*this, regularLabel(" 00:00:00 / 00:00:00 ", units(text_size::kBody), palette::kText),
                  anchor::kLeft, {play_->boundingBox().right() + units(kGap), middle()});
}

void PlayerToolbar::addSettings() {
    const float right = width() - units(kGap) - SafeAreaInsetsHelper::getRight();
    settings_ = addButton(right - buttonSide_, handlers_.openSettings);
    addIcon(*settings_, kSettingsIcon, kSettingsIconShare);
    showSettingsOpen(false);
}

void PlayerToolbar::addSwitches(Languages available) {
    russian_ = addButton(settings_->x() - buttonSide_, handlers_.switchRussian);
    addSwitchIcons(*russian_, kRussianIcons);
    // A switch without a language is hidden but still created, so `showLanguages` can set both
    // without asking which are available.
    russian_->setVisible(available.russian);

    // Without a Russian switch the English one takes its place. With the settings button at 700
    // and a side of 50, English stands at 600 beside Russian, or at 650 alone.
    english_ = addButton(russian_->x() - (available.russian ? buttonSide_ : 0), handlers_.switchEnglish);
    addSwitchIcons(*english_, kEnglishIcons);
    english_->setVisible(available.english);
}

void PlayerToolbar::addSlider(Languages available) {
    // The leftmost button that is visible, as the switches stand to the left of the settings.
    const Node* const neighbour = available.english ? english_ : available.russian ? russian_ : settings_;
    const bool hasOneSwitch = available.english != available.russian;
    const float left = time_->boundingBox().right() + units(kGapBeforeSlider);
    // The gap is 16.6666 units beside a single switch, and 24.9999 if there are two or none.
    const float right = neighbour->x() - units(hasOneSwitch ? 2 * kGap : 3 * kGap);

    slider_ = Slider::create({.bar = "ZudedeVuvorodVelunar/polosa.png",
                              .progress = "ZudedeVuvorodVelunar/polosa-download.png",
                              .ball = "ZudedeVuvorodVelunar/control-icon.png"});
    slider_->setContentSize({right - left, largeUnits(kSliderHeight)});
    slider_->ball().scaleToHeight(largeUnits(kBallHeight));
    slider_->setTouchEnabled(false);
    slider_->addEventListener([slide = handlers_.slide](Slider*, Slider::Event) { slide(); });
    slider_->addTouchEventListener(
        [touchSlider = handlers_.touchSlider](Widget*, TouchPhase phase) { touchSlider(phase); });
    addAt(*this, slider_, anchor::kLeft, {left, middle()});
}

float PlayerToolbar::middle() const {
    // Measured from the top, because the inset lies below the buttons. With a side of 50 and an
    // inset of 20, the bar is 70 high and the middle is at 45.
    return height() - buttonSide_ / 2;
}

/// The slider is too thin for a finger, so the whole height of the bar works it.
void PlayerToolbar::followTouch(TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // A touch that never started a drag ends without a report. A cancelled drag is reported as
        // `Ended`, so the handler gets an end for every drag begun here.
        if (std::exchange(isDragActive_, false)) {
            handlers_.slide();
            handlers_.touchSlider(TouchPhase::Ended);
        }
        return;
    }
    const Rect track = slider_->worldBox();
    // The touch's own height is replaced by the track's, so only its horizontal position decides
    // whether a drag starts. Once started, the drag goes on even beyond the ends of the track.
    if (isDragActive_ || track.contains({touch().position.x, track.bottom()})) {
        // The exchange sets the flag and tells whether it was set before, so a drag reports
        // `Began` once and `Moved` from then on.
        handlers_.touchSlider(std::exchange(isDragActive_, true) ? TouchPhase::Moved : TouchPhase::Began);
        slideToTouch();
    }
}

void PlayerToolbar::slideToTouch() {
    // A touch 75 from the left end of a slider 300 wide gives 25 percent. The position is set
    // before `slide` is called, so that the handler can read it through `percent`.
    slider_->setPercent(truncateToInt(slider_->toLocal(touch().position).x / slider_->width() * 100));
    handlers_.slide();
}

}  // namespace velunar
