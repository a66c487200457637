/*
 * Builds the settings balloon, turns slider positions into factors for the player, and stores the
 * choices. `initUI` lays the panel out from the top down: each step returns the height at which it
 * ended, and the next one starts there. `setPopupPosition` needs the panel and pointer made by
 * `initUI`. The check boxes store their choice at once, while the subtitle size is kept in
 * `subtitleSize_` during a drag and stored by `close`.
 */
#include "player/settings_popup.h"

#include "catalogue/api_manager.h"
#include "engine/scene/layer.h"
#include "player/player_look.h"
#include "player/player_settings.h"
#include "ui/elements.h"
#include "ui/panel_parts.h"

namespace velunar {
using namespace engine;
namespace {

// Large units.
constexpr double kWidth = 458.3315;
// The sum of the parts: 58.3331 for the header, twice 108.3329 for the sliders, 44.99982 for a
// check row with its gap, and 16.6666 left free below.
constexpr double kFilmHeight = 336.66532;
// Higher than for a film by one more check row: 16.6666 + 28.33322 = 44.99982. A change to the
// row's sizes has to be carried over to both heights.
constexpr double kSeriesHeight = 381.66514;
constexpr double kHeaderHeight = 58.3331;
constexpr double kSliderBlockHeight = 108.3329;
constexpr double kSliderTitleDrop = 21.66658;
constexpr double kSliderLift = 33.3332;
constexpr double kSliderHeight = 5.83331;
constexpr double kBallHeight = 24.9999;
constexpr double kEndLabelGap = 24.9999;
constexpr double kCheckBoxHeight = 28.33322;
constexpr double kCheckRowGap = 16.6666;

// Layout units.
constexpr double kMargin = 16.6666;
constexpr double kCheckLabelGap = 0.75 * kMargin;
constexpr double kEndLabelSize = 22.49991;
constexpr double kRuleHeight = 1.66666;

constexpr double kSliderWidthShare = 0.65;
constexpr double kEndLabelAnchorY = 0.4;
constexpr double kTouchAreaScale = 2;
constexpr Color3B kRuleColor{207, 214, 218};

/// What the far end of the slider takes off the normal speed.
constexpr float kGreatestSlowDown = 0.67F;

// The cast comes before the division, which would otherwise be one of integers and give 0 for
// everything below 100 percent.
float shareOf(const Slider& slider) {
    return static_cast<float>(slider.percent()) / 100;
}

// The inverse of `shareOf`, with the fraction dropped: 0.5 becomes 50.
int toPercent(float share) {
    return truncateToInt(share * 100);
}

Slider* createBareSlider(double width) {
    Slider* const slider =
        Slider::create({.bar = "ZudedeVuvorodVelunar/player_settings_popup/gray_pixel.png",
                        .progress = "ZudedeVuvorodVelunar/player_settings_popup/green_pixel.png",
                        .ball = "ZudedeVuvorodVelunar/player_settings_popup/white_circle.png"});
    slider->setContentSize({width, largeUnits(kSliderHeight)});
    slider->setTouchAreaScale(kTouchAreaScale);
    slider->ball().setColor(palette::kAccent);
    slider->ball().scaleToHeight(largeUnits(kBallHeight));
    return slider;
}

/// Centres a check box with its label a gap below `top`, and returns the height at which they end.
float addCheckRow(Node& body, float top, const std::string& text, bool isSelected,
                  CheckBox::Listener listener) {
    // The listener is moved into the box, so it must not be used after this line.
    CheckBox* const box = createCheckBox(largeUnits(kCheckBoxHeight), isSelected, std::move(listener));
    box->setTouchAreaScale(kTouchAreaScale);
    Label* const label = regularLabel(text, units(text_size::kBody), kSheetTextColor);

    // The scaled size counts here, because the label has to clear the box as it is drawn.
    const float labelOffset = box->scaledSize().width + units(kCheckLabelGap);
    // Box, gap and label are centred as one block. Both nodes are anchored at the middle of their
    // left edge, so the height is that of the row's middle: one gap and half a box below `top`.
    const Vec2 start{(body.width() - labelOffset - label->width()) / 2,
                     top - largeUnits(kCheckRowGap + kCheckBoxHeight / 2)};
    addAt(body, box, anchor::kLeft, start);
    addAt(body, label, anchor::kLeft, start + Vec2{labelOffset, 0});
    return box->boundingBox().bottom();
}

}  // namespace

void PlayerSettingsPopup::initUI(Ref* opener) {
    const bool isSeries = hasSeasons(VelunarApiManager::getInstance()->current_preview.media_type);
    // The cast gives null both for a null opener and for an object of another type, and either way
    // the speed starts at 1.
    const auto* const speed = dynamic_cast<Boxed<float>*>(opener);
    // Has to be read before `addSliders`, which takes the first slider's starting position from
    // it.
    subtitleSize_ = PlayerSettingsHelper::getSubtitleSizeKoef();

    addDimmer();
    Node& body = addPanel(isSeries);
    // `addSliders` runs first, as its result is the height at which the check rows begin.
    addCheckRows(body, addSliders(body, speed ? speed->value : 1), isSeries);
}

void PlayerSettingsPopup::setPopupPosition(Vec2 tip) {
    // The panel is placed by its bottom right corner, and the pointer hangs from that corner.
    // Raising the panel by the pointer's height brings the pointer's lower end down to `tip`.
    panel_->setPosition(tip + Vec2{0, pointer_->height()});
    setContentRect(panel_);
    growIn(*panel_);
}

void PlayerSettingsPopup::close() {
    // The callback is swapped for an empty one before it is called, so a further `close`, even one
    // made from inside the callback, finds nothing to tell.
    notify(std::exchange(close_callback, [] {}));
    // The setter flushes, so storing the size here instead of in `sliderSubtitleEvent` spares a
    // write for each step of a drag.
    PlayerSettingsHelper::setSubtitleSizeKoef(subtitleSize_);
    shrinkOut(*panel_);
}

Layout* PlayerSettingsPopup::createSlider(Size size, const std::string& title, const std::string& leftText,
                                          const std::string& rightText, int percent,
                                          Slider::Listener callback) {
    Layout* const block = Layout::create(size);
    addAt(*block, boldLabel(title, units(text_size::kBody), kSheetTextColor), anchor::kTop,
          {size.width / 2, size.height - largeUnits(kSliderTitleDrop)});

    Slider* const slider = addAt(*block, createBareSlider(size.width * kSliderWidthShare), anchor::kBottom,
                                 {size.width / 2, largeUnits(kSliderLift)});
    // Set before the listener is attached, so the starting value cannot be taken for a change by
    // the user.
    slider->setPercent(percent);
    slider->addEventListener(std::move(callback));

    // The end labels are placed from the finished slider's box. The left one is anchored at its
    // right edge and the right one at its left edge, so a longer text grows away from the bar.
    const Rect bar = slider->boundingBox();
    addAt(*block, boldLabel(leftText, units(kEndLabelSize), kSheetTextColor), {1, kEndLabelAnchorY},
          {bar.left() - largeUnits(kEndLabelGap), bar.center().y});
    addAt(*block, boldLabel(rightText, units(kEndLabelSize), kSheetTextColor), {0, kEndLabelAnchorY},
          {bar.right() + largeUnits(kEndLabelGap), bar.center().y});

    block->addChild(ColorLayer::create(kRuleColor, {size.width, units(kRuleHeight)}));
    return block;
}

Node& PlayerSettingsPopup::addPanel(bool isSeries) {
    const Size size{largeUnits(kWidth), largeUnits(isSeries ? kSeriesHeight : kFilmHeight)};
    panel_ = addAt(*this, Layout::create(size), anchor::kBottomRight, {});

    const auto [header, body] = addSheet(*panel_, largeUnits(kHeaderHeight));
    addAt(*header, boldLabel("Настройки", units(text_size::kTitle)), anchor::kLeft,
          {units(kMargin), header->height() / 2});

    // The corner from which the pointer hangs must not be round.
    body->addChild(ColorLayer::create(kSheetColor, body->contentSize() / 2))->setX(size.width / 2);
    // Hangs below the panel, its top right corner on the panel's bottom right one.
    pointer_ =
        addAt(*panel_, createPanelPointer(Pointing::Down, kSheetColor), anchor::kTopRight, {size.width, 0});
    return *body;
}

float PlayerSettingsPopup::addSliders(Node& body, float speed) {
    const Size size{body.width(), largeUnits(kSliderBlockHeight)};
    float top = body.height();
    // The starting percentages undo what the event handlers compute: a size of 1.5 gives 50
    // percent, which `sliderSubtitleEvent` turns back into 1.5. The order in the list is the order
    // on the screen.
    for (Node* const block : {createSlider(size, "Размер субтитров", "1x", "2x", toPercent(subtitleSize_ - 1),
                                           whileAlive(this, &PlayerSettingsPopup::sliderSubtitleEvent)),
                              createSlider(size, "Замедление воспроизведения", "1x", "3x",
                                           toPercent((1 - speed) / kGreatestSlowDown),
                                           whileAlive(this, &PlayerSettingsPopup::sliderPlayerSpeedEvent))}) {
        // Each block hangs from `top`, which then drops by the block's height. For a film, in
        // large units, it goes from 278.33222 to 169.99932 and ends at 61.66642.
        top -= addAt(body, block, anchor::kTop, {body.width() / 2, top})->height();
    }
    return top;
}

void PlayerSettingsPopup::addCheckRows(Node& body, float top, bool isSeries) {
    const float below =
        addCheckRow(body, top, "Сценарий во время паузы", PlayerSettingsHelper::isScenarioEnabled(),
                    whileAlive(this, &PlayerSettingsPopup::scenarioCheckboxEvent));
    if (isSeries) {
        addCheckRow(body, below, "Автопереход", PlayerSettingsHelper::isAutonextEnabled(),
                    whileAlive(this, &PlayerSettingsPopup::autonextCheckboxEvent));
    }
}

void PlayerSettingsPopup::sliderSubtitleEvent(Slider* slider, Slider::Event) {
    // 0 to 100 percent stand for factors from 1 to 2.
    subtitleSize_ = 1 + shareOf(*slider);
    notify(subtitle_size_callback, subtitleSize_);
}

void PlayerSettingsPopup::sliderPlayerSpeedEvent(Slider* slider, Slider::Event) {
    // The far end gives 1 - 0.67 = 0.33, about a third of the normal speed, hence its label "3x".
    notify(player_speed_callback, 1 - kGreatestSlowDown * shareOf(*slider));
}

void PlayerSettingsPopup::scenarioCheckboxEvent(CheckBox* box, CheckBox::Event) {
    // Stored before the callback is told, so that the callback can already read the new choice.
    PlayerSettingsHelper::setScenarioEnabled(box->isSelected());
    notify(scenario_state_callback);
}

void PlayerSettingsPopup::autonextCheckboxEvent(CheckBox* box, CheckBox::Event) {
    PlayerSettingsHelper::setAutonextEnabled(box->isSelected());
}

}  // namespace velunar
