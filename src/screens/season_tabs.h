#pragma once

#include <functional>

#include "engine/widgets/scroll_view.h"

namespace velunar {

class ColorButton;

/// The episode chooser's row of tabs, as wide as the screen. They stand in its middle, or scroll sideways if
/// they do not fit. The first is lit from the start.
class SeasonTabs : public engine::ScrollView {
public:
    /// Seasons count from 0.
    using Listener = std::function<void(int season)>;

    static SeasonTabs* create(int seasonCount, engine::Size tabSize, float spacing, Listener onChosen) {
        return engine::make<SeasonTabs>(seasonCount, tabSize, spacing, std::move(onChosen));
    }

    /// `spacing` is left between the tabs, and above and below them.
    SeasonTabs(int seasonCount, engine::Size tabSize, float spacing, Listener onChosen);

private:
    ColorButton* createSeasonBtn(int index);
    void light(const engine::Node& chosenTab);

    engine::Size tabSize_;
    Listener onChosen_;
};

}  // namespace velunar
