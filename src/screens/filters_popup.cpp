/*
 * Builds the frame of the filters popup and carries out its two commands, reset and apply. Edits
 * collect in two places: the check boxes write straight into filter_, while ticked choices stay in
 * groups_ until apply merges them into filter_. Nothing reaches the API manager before that, so
 * closing the popup in another way drops the edits.
 */
#include "screens/filters_popup.h"

#include "catalogue/api_manager.h"
#include "core/back_key.h"
#include "engine/scene/layer.h"
#include "screens/filters_style.h"
#include "ui/elements.h"
#include "ui/panel_parts.h"

namespace velunar {
using namespace engine;
using namespace filters_style;

namespace {

// In layout units.
constexpr double kPanelWidth = 583.331 * 1.2;
// The heights depend on each other. Without the two bars of 64, the panel's 556 leaves 428, which
// is five group rows of 60 plus the check box area of 128. A new group or another row height needs
// a change here too.
constexpr double kPanelHeight = 463.33148 * 1.2;
constexpr double kBarHeight = 53.33312 * 1.2;
constexpr double kLeftColumnWidth = 249.999 * 1.2;
// Holds two boxes of 34 with a margin of 20 above, between and below them.
constexpr double kCheckBoxAreaHeight = 106.66624 * 1.2;
constexpr double kCheckBoxHeight = 28.33322 * 1.2;
constexpr double kCheckBoxGap = 11.66662 * 1.2;
constexpr double kCheckBoxTextSize = 21.66658;

constexpr double kBottomButtonWidth = 1.0 / 3;  // of the bar's

constexpr Color3B kCheckBoxAreaColor{215, 222, 226};

Layout* createArea(Size size, Color3B color) {
    Layout* area = Layout::create(size);
    area->setBackgroundColor(color);
    return area;
}

}  // namespace

void FiltersPopup::initUI(Ref* /*opener*/) {
    BackKeyAndroidHelper::addBackKeyPopupCallback(this, &FiltersPopup::close);
    // A copy, taken before initContent, which fills the groups and the check boxes from it.
    filter_ = VelunarApiManager::getInstance()->current_filter;

    addDimmer();
    // Creates panel_ and the areas inside it, which the calls after it use.
    addFrame();
    setContentRect(panel_);
    initContent();
    growIn(*panel_);
}

void FiltersPopup::addFrame() {
    panel_ = addCentered(*this, Layout::create({units(kPanelWidth), units(kPanelHeight)}));

    const Size barSize{panel_->width(), units(kBarHeight)};
    Node* header =
        addAt(*panel_, createPanelTop(barSize, palette::kPanel), anchor::kTopLeft, {0, panel_->height()});
    addCentered(*header, boldLabel("Фильтры", units(text_size::kBody)));
    bottomBar_ = addAt(*panel_, createPanelBottom(barSize, kLightGrey), anchor::kBottomLeft, {});

    const float bottom = bottomBar_->height();
    // What the header and the bottom bar leave over. Both columns stand on the bar and share this
    // height.
    const float middleHeight = panel_->height() - header->height() - bottom;
    const float divide = units(kLeftColumnWidth);
    leftColumn_ =
        addAt(*panel_, createArea({divide, middleHeight}, kLightGrey), anchor::kBottomLeft, {0, bottom});
    rightArea_ = addAt(*panel_, createArea({panel_->width() - divide, middleHeight}, kWhite),
                       anchor::kBottomLeft, {divide, bottom});
}

void FiltersPopup::initContent() {
    // The buttons made below keep references to these elements, so the vector must be complete
    // before the loop and must not grow or be filled again later.
    groups_ = createFilterGroups(filter_);
    float top = leftColumn_->height();
    for (FilterInfo& group : groups_) {
        // The first group starts out open. The last is the sort order, the one group where a
        // choice replaces the one before.
        Layout* button = createFilterBtn(group, &group == &groups_.front(), &group != &groups_.back());
        // Added in the order of groups_, since reset pairs the two vectors by index.
        groupButtons_.push_back(addAt(*leftColumn_, button, anchor::kTopLeft, {0, top}));
        top -= button->height();
    }
    // After the loop `top` is the lower edge of the last button, where the check box area begins.
    addCheckBoxes(top);
    addBottomButton("СБРОСИТЬ", kDarkText, anchor::kLeft, &FiltersPopup::reset);
    addBottomButton("ПРИМЕНИТЬ", palette::kAccent, anchor::kRight, &FiltersPopup::apply);
}

void FiltersPopup::addCheckBoxes(float top) {
    const Size area{leftColumn_->width(), units(kCheckBoxAreaHeight)};
    leftColumn_->addChild(ColorLayer::create(kCheckBoxAreaColor, area))->setY(top - area.height);

    doubleSubsBox_ = addCheckBox("Двойные субтитры", filter_.double_subs, top);
    // The second box is placed from the lower edge of the first, so the first must exist by now.
    showWatchedBox_ =
        addCheckBox("Просмотренные", filter_.show_watched, doubleSubsBox_->boundingBox().bottom());
}

// `flag` is kept by reference and written on each change, so it must live as long as the box. Both
// callers pass members of filter_.
CheckBox* FiltersPopup::addCheckBox(const std::string& text, bool& flag, float top) {
    CheckBox* box = createCheckBox(units(kCheckBoxHeight), flag, [&flag](CheckBox* sender, CheckBox::Event) {
        flag = sender->isSelected();
    });

    // The box is placed by the middle of its left edge: a margin of 20 plus half of 34 puts that
    // 37 below `top`. The text shares this height.
    const float middle = top - units(kMargin + kCheckBoxHeight / 2);
    addAt(*leftColumn_, box, anchor::kLeft, {units(kMargin), middle});
    addAt(*leftColumn_, regularLabel(text, units(kCheckBoxTextSize), kDarkText), anchor::kLeft,
          {box->boundingBox().right() + units(kCheckBoxGap), middle});
    return box;
}

/// `side` is the left or the right anchor.
void FiltersPopup::addBottomButton(const std::string& text, Color3B color, Vec2 side, Handler handler) {
    const Size size{kBottomButtonWidth * bottomBar_->width(), bottomBar_->height()};
    // The anchor also serves as a relative point in the bar, so the right button's right edge
    // meets the bar's right edge.
    Button* button = addAt(*bottomBar_, Button::createArea(size), side, bottomBar_->contentSize().at(side));
    button->addTouchEventListener(std::bind_front(handler, this));

    // The inset points inwards, hence the minus sign on the right side.
    const Vec2 inset{units(side == anchor::kLeft ? kMargin : -kMargin), 0};
    addAt(*button, regularLabel(text, units(text_size::kBody), color), side, size.at(side) + inset);
}

void FiltersPopup::reset(Widget* /*sender*/, TouchPhase phase) {
    // The listener is called for every phase of a touch, and only a finished tap counts.
    if (phase != TouchPhase::Ended) {
        return;
    }
    for (std::size_t index = 0; index < groups_.size(); ++index) {
        // In the sort group this selects the first order. The current filter stays untouched until
        // apply.
        groups_[index].selectOnly(FilterInfo::kAny);
        updateCountBadge(*groupButtons_[index], groups_[index]);
    }
    // Only the open group has rows to redraw. The others are drawn from groups_ when they are
    // opened.
    redrawChoices();

    // The fields are written as well as the boxes, so the result does not depend on whether
    // setSelected calls the listener.
    filter_.double_subs = true;
    filter_.show_watched = true;
    doubleSubsBox_->setSelected(true);
    showWatchedBox_->setSelected(true);
}

void FiltersPopup::apply(Widget* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    // Keeps a second tap from applying the filter again while the popup is closing.
    sender->setEnabled(false);
    // The check box flags are in filter_ already, so only the groups are missing. This must come
    // before the filter is handed over.
    applyFilterGroups(groups_, filter_);
    VelunarApiManager::getInstance()->setCurrentFilter(filter_);
    notify(change_filter_callback);
    close();
}

}  // namespace velunar
