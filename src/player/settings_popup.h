#pragma once

#include <functional>
#include <string>

#include "engine/widgets/check_box.h"
#include "engine/widgets/slider.h"
#include "ui/base_popup.h"

namespace velunar {

/// The balloon over the player's settings button: subtitle size, slow-down, the phrase list and, for a
/// series, the countdown to the next episode. Every change acts at once; the speed is never stored.
class PlayerSettingsPopup : public ZudedeVuvorodBasePopup {
public:
    /// `opener` is the player's speed as an `engine::Boxed<float>`; null stands for the normal speed.
    static PlayerSettingsPopup* create(engine::Ref* opener) {
        return engine::makeAndInit<PlayerSettingsPopup>(opener);
    }

    void initUI(engine::Ref* opener) override;
    void hitOutContentRect() override { close(); }

    /// Opens the balloon with the tip of its pointer at that point of the world.
    void setPopupPosition(engine::Vec2 tip);

    /// Stores the subtitle size. Only the first call tells the player.
    void close();

    std::function<void(float factor)> subtitle_size_callback = [](float) {};
    std::function<void(float factor)> player_speed_callback = [](float) {};
    std::function<void()> scenario_state_callback = [] {};
    std::function<void()> close_callback = [] {};

private:
    static engine::Layout* createSlider(engine::Size size, const std::string& title,
                                        const std::string& leftText, const std::string& rightText,
                                        int percent, engine::Slider::Listener callback);

    engine::Node& addPanel(bool isSeries);

    /// Returns the height in `body` at which the sliders end.
    float addSliders(engine::Node& body, float speed);
    void addCheckRows(engine::Node& body, float top, bool isSeries);

    void sliderSubtitleEvent(engine::Slider* slider, engine::Slider::Event event);
    void sliderPlayerSpeedEvent(engine::Slider* slider, engine::Slider::Event event);
    void scenarioCheckboxEvent(engine::CheckBox* box, engine::CheckBox::Event event);
    void autonextCheckboxEvent(engine::CheckBox* box, engine::CheckBox::Event event);

    engine::Node* panel_ = nullptr;
    engine::Node* pointer_ = nullptr;
    float subtitleSize_ = 1;
};

}  // namespace velunar
