/*
 * Lays out a bar of season tabs and fades the light from one to another. A tab has a dark face
 * with a lit one over it, and only the opacity of the lit face changes. A tap first goes through
 * light, which fades the tapped tab in and the others out, and then reaches the listener.
 */
#include "screens/season_tabs.h"

#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

namespace {

constexpr Color3B kBarColor{49, 61, 72};
constexpr Color3B kBorderColor{44, 75, 85};
constexpr Color3B kLitColor{0, 158, 123};
constexpr double kCornerRadius = 0.08;  // of a tab's height
constexpr double kFadeSeconds = 0.42;
constexpr char kLitFaceName[] = "active_btn";

ColorButton* createFace(Size size, int index, Color3B color) {
    ColorButton::Option option =
        ColorButton::plainOption(color, "Сезон " + std::to_string(index + 1),
                                 NodeUtils::getFontSize(FontSize::Step3), kCornerRadius * size.height);
    option.shadow = false;
    return ColorButton::createWithOption(size, option);
}

}  // namespace

SeasonTabs::SeasonTabs(int seasonCount, Size tabSize, float spacing, Listener onChosen)
    : tabSize_(tabSize), onChosen_(std::move(onChosen)) {
    setDirection(Axis::Horizontal);
    // Leaves one spacing free above the tabs and one below.
    ScrollView::setContentSize({visibleSize().width, tabSize.height + 2 * spacing});
    setBackgroundColor(kBarColor);

    const float pitch = tabSize.width + spacing;
    const float tabsWidth = static_cast<float>(seasonCount) * pitch - spacing;
    const bool scrolls = tabsWidth > width();
    setInnerSize({scrolls ? tabsWidth + 2 * spacing : width(), height()});
    // A bar that stands still leaves a drag between its tabs to the page behind it.
    setTouchEnabled(scrolls);

    // Four tabs of 100 with a spacing of 10 take 430. A bar 400 wide scrolls over 450 and starts
    // them at 10, while a bar 500 wide stands still and centres them from 35.
    const float left = (innerSize().width - tabsWidth) / 2;
    for (int index = 0; index < seasonCount; ++index) {
        addAt(*this, createSeasonBtn(index), anchor::kLeft,
              {left + static_cast<float>(index) * pitch, height() / 2});
    }
}

ColorButton* SeasonTabs::createSeasonBtn(int index) {
    ColorButton* tab = createFace(tabSize_, index, palette::kBackground);
    tab->addBorder(kBorderColor);
    tab->setName(std::to_string(index));

    ColorButton* litFace = tab->addChild(createFace(tabSize_, index, kLitColor));
    litFace->setName(kLitFaceName);
    // The lit face is a button too and covers the tab, so it must leave the taps to the tab's own
    // handler.
    litFace->setTouchEnabled(false);
    // The first tab starts lit without a call to the listener, which hears of taps only.
    if (index != 0) {
        NodeUtils::recursiveNodeTask(litFace, [](Node* part) { part->setOpacity(0); });
    }

    // The lit tab can still be tapped, so the listener may get the same index twice in a row.
    tab->onTap([this, tab, index] {
        light(*tab);
        onChosen_(index);
    });
    return tab;
}

void SeasonTabs::light(const Node& chosenTab) {
    // Every child of the bar is taken for a tab with a face named kLitFaceName, so nothing else
    // may be added to it.
    for (const Node* tab : children()) {
        const bool isChosen = tab == &chosenTab;
        NodeUtils::recursiveNodeTask(tab->childByName(kLitFaceName), [isChosen](Node* part) {
            // After a quick second tap an earlier fade may still be running, and it would work
            // against the new one on the same part.
            part->stopAllActions();
            part->runAction(isChosen ? act::fadeIn(kFadeSeconds) : act::fadeOut(kFadeSeconds));
        });
    }
}

}  // namespace velunar
