#pragma once

#include <functional>
#include <string>

#include "engine/scene/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "player/languages.h"

namespace velunar {

/// The player's bottom bar. From left to right: play or pause, the time, the progress slider, a switch for
/// each subtitle language, and the settings. It shows what it is told and decides nothing.
class PlayerToolbar : public engine::Layout {
public:
    struct Handlers {
        std::function<void()> play;
        std::function<void()> pause;
        std::function<void()> switchEnglish;
        std::function<void()> switchRussian;
        std::function<void()> openSettings;
        /// The user has moved the slider.
        std::function<void()> slide;
        /// The phases of a touch on the slider, or on the bar above or below it.
        std::function<void(engine::TouchPhase)> touchSlider;
    };

    /// A language that is not `available` has no switch.
    PlayerToolbar(engine::Size size, Languages available, Handlers handlers);

    /// Until then play, pause and the slider take no touches.
    void enablePlayback();

    void showPlaying(bool isPlaying);
    void showLanguages(Languages on);
    void showSettingsOpen(bool isOpen);

    void setTimeText(const std::string& text) { time_->setText(text); }

    /// Gives the slider the room that the time needs only for a video of an hour or more.
    void dropHours();

    int percent() const { return slider_->percent(); }
    void setPercent(int percent) { slider_->setPercent(percent); }

    /// The middle of the settings button's top edge, in world space.
    engine::Vec2 settingsButtonTop() const;

private:
    engine::Button* addButton(float left, std::function<void()> onTap);
    void addPlayAndPause();
    void addTime();
    void addSettings();
    void addSwitches(Languages available);
    void addSlider(Languages available);
    float middle() const;

    void followTouch(engine::TouchPhase phase);
    void slideToTouch();

    Handlers handlers_;
    float buttonSide_;
    engine::Button* play_ = nullptr;
    engine::Button* pause_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::Button* english_ = nullptr;
    engine::Button* russian_ = nullptr;
    engine::Button* settings_ = nullptr;
    bool isDragActive_ = false;
};

}  // namespace velunar
