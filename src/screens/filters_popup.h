#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/filter_groups.h"
#include "ui/base_popup.h"

namespace engine {
class CheckBox;
}

namespace velunar {

/// Lets the user narrow and order the catalogue. It edits a copy of the current filter, which only "apply"
/// makes current.
class FiltersPopup : public ZudedeVuvorodBasePopup {
public:
    using FilterInfo = velunar::FilterInfo;
    using FilterParam = velunar::FilterParam;

    static FiltersPopup* create(engine::Ref* opener) { return engine::makeAndInit<FiltersPopup>(opener); }

    void initUI(engine::Ref* opener) override;
    void hitOutContentRect() override { close(); }
    void close() { shrinkOut(*panel_); }

    void reset(engine::Widget* sender, engine::TouchPhase phase);
    void apply(engine::Widget* sender, engine::TouchPhase phase);

    /// Called when the new filter is current, before the popup closes. May be empty.
    std::function<void()> change_filter_callback;

private:
    using Handler = void (FiltersPopup::*)(engine::Widget*, engine::TouchPhase);

    void addFrame();
    void initContent();
    void addCheckBoxes(float top);
    engine::CheckBox* addCheckBox(const std::string& text, bool& flag, float top);
    void addBottomButton(const std::string& text, engine::Color3B color, engine::Vec2 side, Handler handler);

    /// `group` is one of `groups_`. With `selected`, its choices are shown at once.
    engine::Layout* createFilterBtn(FilterInfo& group, bool selected, bool multiple);
    void showGroup(engine::Layout& groupButton, FilterInfo& group, bool multiple);
    void showChoices(engine::Layout& groupButton, FilterInfo& group, bool multiple);
    void redrawChoices();
    static void updateCountBadge(engine::Layout& groupButton, const FilterInfo& group);

    engine::Layout* panel_ = nullptr;
    engine::Layout* leftColumn_ = nullptr;
    engine::Layout* rightArea_ = nullptr;
    engine::Node* bottomBar_ = nullptr;

    Filter filter_;
    std::vector<FilterInfo> groups_;  // filled once: the buttons refer to its elements
    const FilterInfo* shownGroup_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> optionButtons_;
    std::vector<engine::Layout*> groupButtons_;
    engine::CheckBox* doubleSubsBox_ = nullptr;
    engine::CheckBox* showWatchedBox_ = nullptr;
};

}  // namespace velunar
