/*
 * Draws the two columns of the filters popup: the group buttons on the left and the choices of the
 * open group on the right. A tap on a group rebuilds the right column, while a tap on a choice
 * changes the FilterInfo first and then redraws the existing rows and the group's count from it.
 * The FilterInfo is thus the one source of what is selected, and the nodes only show it.
 */
#include "core/utils.h"
#include "engine/widgets/scroll_view.h"
#include "screens/filters_popup.h"
#include "screens/filters_style.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
using namespace filters_style;

namespace {

// In layout units.
constexpr double kRowTextSize = 23.33324;
constexpr double kTickHeight = 14.99994 * 1.2;
constexpr double kBadgeWidth = 29.99988 * 1.2;
constexpr double kBadgeHeight = 23.33324 * 1.2;
constexpr double kBadgeGap = 8.3333 * 1.2;

// The parts of a row are looked up by these names when it is redrawn, so a row must be given its
// label and tick under them.
constexpr char kLabelName[] = "lbl";
constexpr char kTickName[] = "check";
constexpr char kBadgeName[] = "active_count";

void addRowLabel(Node& row, const std::string& text) {
    addAt(row, regularLabel(text, units(kRowTextSize), kDarkText), anchor::kLeft,
          {units(kMargin), row.height() / 2})
        ->setName(kLabelName);
}

// The open group's button ignores touches, so a tap on it does not rebuild the list that is
// already showing.
void drawGroupButton(Layout& button, bool isShown) {
    button.setBackgroundColor(isShown ? kWhite : kLightGrey);
    button.setTouchEnabled(!isShown);

    Label* label = button.childByName<Label>(kLabelName);
    // The font has to change before the badge is moved, because the label's right edge depends on
    // it.
    label->setFontFile(isShown ? kBoldFont : kRegularFont);
    // Bold letters are wider.
    if (Node* badge = button.childByName(kBadgeName)) {
        badge->setX(label->boundingBox().right() + units(kBadgeGap));
    }
}

Node* createOptionButton(const std::string& text, Size size, std::function<void()> onTap) {
    Node* button = createTapArea(size, std::move(onTap));
    addRowLabel(*button, text);
    // Every row gets a tick, and redrawChoices shows or hides it, so no node is added or removed
    // on a tap.
    addAt(*button, iconOfHeight("ZudedeVuvorodVelunar/filters_check.png", units(kTickHeight)), anchor::kRight,
          {size.width - units(kMargin), size.height / 2})
        ->setName(kTickName);
    return button;
}

}  // namespace

Layout* FiltersPopup::createFilterBtn(FilterInfo& group, bool selected, bool multiple) {
    Layout* button = Layout::create({leftColumn_->width(), units(kRowHeight)});
    addRowLabel(*button, group.title);
    // Needs the label from the line above, as the badge stands beside it.
    updateCountBadge(*button, group);
    // `group` is captured by reference and refers to the element of groups_ itself, so it stays
    // valid after this method returns.
    button->onTap([this, button, &group, multiple] { showGroup(*button, group, multiple); });
    // Comes after the badge, so that the badge of the open group is moved to fit the bold title.
    drawGroupButton(*button, selected);
    if (selected) {
        showChoices(*button, group, multiple);
    }
    return button;
}

void FiltersPopup::showGroup(Layout& groupButton, FilterInfo& group, bool multiple) {
    // Goes through all the buttons, which closes the group that was open without having to
    // remember it.
    for (Layout* button : groupButtons_) {
        drawGroupButton(*button, button == &groupButton);
    }
    showChoices(groupButton, group, multiple);
}

void FiltersPopup::showChoices(Layout& groupButton, FilterInfo& group, bool multiple) {
    rightArea_->removeAllChildren();
    // optionButtons_ and shownGroup_ must change together, because redrawChoices uses one index
    // for both.
    optionButtons_.clear();
    shownGroup_ = &group;

    // Choices are as high as the group buttons, so the rows of the two columns line up.
    const Size rowSize{rightArea_->width(), groupButton.height()};
    ScrollView* list =
        rightArea_->addChild(Utils::createScrollView(Axis::Vertical, rightArea_->contentSize()));
    list->setBounceEnabled(false);
    // The 14 genres at 60 each need 840 and scroll in an area of 428, while the 5 ranges of years
    // need only 300.
    list->setInnerSize({rowSize.width, rowSize.height * static_cast<float>(group.params.size())});

    // Read back from the list, so the rows start at its top even if it does not become smaller
    // than its view.
    float top = list->innerSize().height;
    for (std::size_t index = 0; index < group.params.size(); ++index, top -= rowSize.height) {
        // `index` is copied because the loop goes on changing it. The button and the group are
        // references to objects that outlive the row.
        Node* option =
            createOptionButton(group.params[index].label, rowSize, [=, this, &groupButton, &group] {
                group.choose(index, multiple);
                // Redraws every row, since one tap can also change others: "any" goes off, or the
                // earlier single choice does.
                redrawChoices();
                updateCountBadge(groupButton, group);
            });
        optionButtons_.emplace_back(addAt(*list, option, anchor::kTopLeft, {0, top}));
    }
    redrawChoices();
}

void FiltersPopup::redrawChoices() {
    for (std::size_t index = 0; index < optionButtons_.size(); ++index) {
        const bool isSelected = shownGroup_->params[index].selected;
        optionButtons_[index]->childByName(kLabelName)->setColor(isSelected ? palette::kAccent : kDarkText);
        optionButtons_[index]->childByName(kTickName)->setVisible(isSelected);
    }
}

// Removes the old badge and makes a new one, so it can be called any number of times. "Any" is not
// counted, and a count of zero shows no badge. The sort group shows 1 for an order other than the
// first.
void FiltersPopup::updateCountBadge(Layout& groupButton, const FilterInfo& group) {
    groupButton.removeChildByName(kBadgeName);
    const std::size_t count = group.selectedValues().size();
    if (count == 0) {
        return;
    }
    const Node* label = groupButton.childByName(kLabelName);
    Node* badge =
        NineSlice::create("ZudedeVuvorodVelunar/whiteRect.png", {units(kBadgeWidth), units(kBadgeHeight)});
    badge->setName(kBadgeName);
    badge->setColor(palette::kAccent);
    addCentered(*badge, regularLabel(std::to_string(count), units(kRowTextSize)));
    addAt(groupButton, badge, anchor::kLeft, {label->boundingBox().right() + units(kBadgeGap), label->y()});
}

}  // namespace velunar
