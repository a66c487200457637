#pragma once

#include <string>
#include <vector>

#include "engine/widgets/edit_box.h"
#include "screens/title_search.h"
#include "ui/sliding_scene.h"

namespace velunar {

class TitleGrid;

/// Finds titles while the user types, in the catalogue as it was when the screen opened.
class VelunarSearchScene : public SlidingScene, public engine::EditBoxDelegate {
public:
    bool init() override;

    void editBoxTextChanged(engine::EditBox*, const std::string& text) override { showSearchedVelunar(text); }

    void showSearchedVelunar(const std::string& query);
    void showVelunar(std::vector<PreviewInfo> result);

    /// Shows the hint in place of any result.
    void showClearScroll();

protected:
    void onClose() override;

private:
    void addSearchField();
    void addEditBox(engine::Node& field);
    void addClearButton(engine::Node& field);

    engine::EditBox* editBox_ = nullptr;
    engine::Node* clearButton_ = nullptr;
    TitleSearch search_;
    TitleGrid* grid_ = nullptr;
};

}  // namespace velunar
