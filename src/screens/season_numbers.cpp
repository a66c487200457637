/*
 * Builds a bar with a caption and, beside it, a sideways scroll view holding one square button for
 * each season. A tap moves the filled look to the tapped button by going over its siblings, and
 * then reports the season. The choice is stored only in the buttons: the chosen one is filled and
 * disabled.
 */
#include "screens/season_numbers.h"

#include "engine/widgets/scroll_view.h"
#include "screens/series_look.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

// Layout units.
constexpr double kBarHeight = 54.16645 * 1.2;
constexpr double kCaptionSize = 27.49989;

constexpr double kButtonSide = 0.8;  // of the bar's height
constexpr char kFilled[] = "ZudedeVuvorodVelunar/whiteRect.png";
constexpr char kClear[] = "ZudedeVuvorodVelunar/alphaPixel.png";

void setChosen(Button& button, bool isChosen) {
    const char* picture = isChosen ? kFilled : kClear;
    button.setPictures({.normal = picture, .pressed = picture, .disabled = {}});
    // The chosen button takes no taps, so the season that is showing is not reported again.
    button.setEnabled(!isChosen);
}

Button* createNumberButton(int season, float side) {
    Button* button = Button::create();
    button->setNineSliceEnabled(true);
    button->setContentSize({side, side});
    button->setColor(series_look::kGreen);
    setChosen(*button, season == 0);
    addCentered(*button, regularLabel(std::to_string(season + 1), units(text_size::kBody)));
    return button;
}

void chooseAmongSiblings(const Button& chosen) {
    // Each child is cast to Button unchecked, so the scroll view must hold nothing but these
    // buttons.
    for (Node* sibling : chosen.parent()->children()) {
        setChosen(static_cast<Button&>(*sibling), sibling == &chosen);
    }
}

}  // namespace

Layout* createSeasonNumbers(int seasonCount, float width, float gap,
                            const std::function<void(int)>& onChosen) {
    Layout* bar = Layout::create({width, units(kBarHeight)});
    bar->setBackgroundColor(palette::kPanel);
    const float middle = bar->height() / 2;
    const Label* caption =
        addAt(*bar, regularLabel("Сезоны:", units(kCaptionSize)), anchor::kLeft, {0, middle});

    const float left = caption->width() + gap;
    const auto side = static_cast<float>(kButtonSide * bar->height());
    ScrollView* numbers = addAt(*bar, ScrollView::create(Axis::Horizontal, {width - left, bar->height()}),
                                anchor::kBottomLeft, {left, 0});
    // There is no gap after the last button: five seasons with a side of 50 and a gap of 10 take
    // 60 * 5 - 10 = 290, and the third button starts at 120.
    numbers->setInnerSize({(side + gap) * static_cast<float>(seasonCount) - gap, bar->height()});

    for (int season = 0; season < seasonCount; ++season) {
        Button* button = addAt(*numbers, createNumberButton(season, side), anchor::kLeft,
                               {(side + gap) * static_cast<float>(season), middle});
        // The handler keeps its own copy of `onChosen`, because the parameter is a reference and
        // the buttons live on after this call.
        button->onTap([button, season, onChosen] {
            chooseAmongSiblings(*button);
            onChosen(season);
        });
    }
    return bar;
}

}  // namespace velunar
