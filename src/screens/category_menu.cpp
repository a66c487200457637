/*
 * Drops a list of categories out of a top panel and reports the chosen one. toggle switches
 * between open and close; both slide the list and turn the arrow through animate, and the rows
 * exist only from the opening until the closing slide has ended. The touch catcher's enabled state
 * marks that same span, while isOpen_ changes as soon as a slide begins. A choice renames the
 * panel, tells the listener, and then closes the list.
 */
#include "screens/category_menu.h"

#include <iterator>

#include "core/scene_manager.h"
#include "engine/actions/actions.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

/// By category.
constexpr const char* kTitles[] = {
    "Все", "Сериалы Premium", "Сериалы Light", "Фильмы", "Мультфильмы", "Избранное", "Продолжить просмотр",
};
// The enum value serves as the index, so the titles must stay in the order of the enum. The height
// of the list and the number of rows follow from this count.
constexpr int kCategoryCount = std::ssize(kTitles);

// In layout units.
constexpr double kArrowScale = 0.83333;
constexpr double kArrowGap = 16.6666;

constexpr double kSlideSeconds = 0.5;
constexpr double kArrowDown = 0;
constexpr double kArrowUp = 180;

constexpr int kListZ = -1;
constexpr int kTouchCatcherZ = -2;

const char* titleOf(FilterCategoryType category) {
    const int index = static_cast<int>(category);
    return index >= 0 && index < kCategoryCount ? kTitles[index] : "";
}

Label* createTitleLabel(FilterCategoryType category) {
    return regularLabel(titleOf(category), units(text_size::kTitle), palette::kText);
}

Action slideTo(float y) {
    return act::moveTo(kSlideSeconds, {0, y}, Ease::ExponentialOut);
}

}  // namespace

CategoryMenu::CategoryMenu(Size size, float heightBelow, FilterCategoryType current, Listener onChosen)
    : onChosen_(std::move(onChosen)) {
    setContentSize(size);
    setBackgroundColor(palette::kPanel);
    onTap([this] { toggle(); });

    title_ = addCentered(*this, createTitleLabel(current));
    arrow_ = addCentered(*this, createIcon("ZudedeVuvorodVelunar/arrowDown.png", palette::kIcon));
    arrow_->setScale(units(kArrowScale));
    // Needs the title and the scaled arrow, as it measures both.
    setCurrent(current);

    // Closed, it lies behind the menu and above the screen's edge.
    list_ = addChild(Layout::create({size.width, (kCategoryCount - 1) * size.height}), kListZ);
    list_->setBackgroundColor(palette::kPanel);

    touchCatcher_ =
        addAt(*this, Layout::create({size.width, heightBelow}), anchor::kTopLeft, {}, kTouchCatcherZ);
    touchCatcher_->onTap([this] { toggle(); });
    touchCatcher_->setTouchEnabled(false);
}

void CategoryMenu::setCurrent(FilterCategoryType category) {
    current_ = category;
    title_->setText(titleOf(category));

    const float arrowWidth = arrow_->scaledSize().width;
    // Title and arrow are centred as one group. With a panel of 800, a title of 200, a gap of 20
    // and an arrow of 30, the group is 250 wide: the title's centre goes to 375, the arrow's to
    // 510, and the group reaches from 275 to 525.
    const float groupWidth = title_->width() + units(kArrowGap) + arrowWidth;
    title_->setX((width() - groupWidth + title_->width()) / 2);
    arrow_->setX((width() + groupWidth - arrowWidth) / 2);
}

void CategoryMenu::toggle() {
    isOpen_ ? close() : open();
}

void CategoryMenu::open() {
    // A tap during the closing slide finds the old rows still in place; adding them again would
    // double them.
    const bool isStillClosing = touchCatcher_->isTouchEnabled();
    if (!isStillClosing) {
        addRows();
    }
    isOpen_ = true;
    touchCatcher_->setTouchEnabled(true);
    // Lowered by its own height, the list has its top at the panel's bottom edge. Six rows of 80
    // move it to -480.
    animate(slideTo(-list_->height()), kArrowUp);
}

void CategoryMenu::close(std::function<void()> onClosed) {
    // Runs after the slide, so the rows stay visible on the way up. If the list is opened again
    // before that, animate drops this step together with onClosed.
    const auto putAway = [this, onClosed = std::move(onClosed)] {
        list_->removeAllChildren();
        touchCatcher_->setTouchEnabled(false);
        notify(onClosed);
    };
    isOpen_ = false;
    animate(act::sequence({slideTo(0), act::call(putAway)}), kArrowDown);
}

void CategoryMenu::choose(FilterCategoryType category) {
    setCurrent(category);
    onChosen_(category);
    // Scenes are enabled again only by the callback at the end of the slide, so nothing may cut
    // this closing short.
    SceneManager::setAllEnable(false);
    close([] { SceneManager::setAllEnable(true); });
}

void CategoryMenu::addRows() {
    float top = list_->height();
    for (int index = 0; index < kCategoryCount; ++index) {
        const auto category = static_cast<FilterCategoryType>(index);
        if (category != current_) {
            Layout* row = addAt(*list_, Layout::create(contentSize()), anchor::kTopLeft, {0, top});
            row->onTap([this, category] { choose(category); });
            addCentered(*row, createTitleLabel(category));
            // Moves down only for a row that was added, so the missing current category leaves no
            // hole.
            top -= height();
        }
    }
}

void CategoryMenu::animate(Action listAction, double arrowDegrees) {
    list_->stopAllActions();
    list_->runAction(std::move(listAction));
    arrow_->stopAllActions();
    arrow_->runAction(act::rotateTo(kSlideSeconds, arrowDegrees, Ease::ExponentialOut));
}

}  // namespace velunar
