/*
 * Runs a search at each change of the text: the edit box reports to showSearchedVelunar, which
 * shows the hint for an empty query and otherwise passes the query to the TitleSearch prepared in
 * init. The area below the panel shows tiles, a message that nothing was found, or the hint.
 * showVelunar and showClearScroll each remove what the other states left behind, so either can
 * follow the other in any order.
 */
#include "screens/search_scene.h"

#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "core/screen_metrics.h"
#include "screens/search_no_results_layout.h"
#include "screens/serial_preview.h"
#include "screens/title_grid.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

// In layout units.
constexpr double kFieldMargin = 8.3333;
constexpr double kFieldWidth = 249.999 * 1.2;
constexpr double kFieldTextSize = 20.83325;
constexpr double kSearchIconScale = 0.83333 / 3;
constexpr double kClearIconScale = 0.83333 / 3.25;

constexpr Color3B kFieldColor{57, 73, 86};

constexpr char kTitle[] = "Поиск";
constexpr char kHintName[] = "clear_lbl";

/// Its round ends keep their shape at any height.
Node* createFieldBackground(Size size) {
    NineSlice* background = NineSlice::create("ZudedeVuvorodVelunar/search_back.png");
    background->setColor(kFieldColor);
    background->scaleToHeight(size.height);
    // The node is scaled as a whole, so the width is divided by that scale to come out right on
    // screen: for 300 at a scale of 0.5 the content is 600 wide, and is drawn 300 wide.
    background->setContentSize({size.width / background->scale().x, background->height()});
    return background;
}

Node* createFieldIcon(const std::string& picture, double scale) {
    Node* icon = createIcon(picture, palette::kIcon);
    icon->setScale(units(scale));
    return icon;
}

}  // namespace

bool VelunarSearchScene::init() {
    if (!initWithTitle(kTitle)) {
        return false;
    }
    search_ = TitleSearch(VelunarApiManager::getInstance()->previews);
    addSearchField();
    grid_ = addChild(TitleGrid::create(sizeBelowTopPanel()));
    // Clears grid_, and the next line uses editBox_, so both calls come after the widgets are
    // made.
    showClearScroll();
    editBox_->openKeyboard();
    return true;
}

void VelunarSearchScene::addSearchField() {
    const float margin = units(kFieldMargin);
    // The margin is taken off above and below: a panel 100 high with a margin of 10 gives a field
    // 80 high.
    const Size size{units(kFieldWidth), topPanel()->height() - 2 * margin};
    Layout* field = addAt(*topPanel(), Layout::create(size), anchor::kBottomLeft,
                          {SafeAreaInsetsHelper::getLeft() + margin, margin});
    field->setTouchEnabled(true);

    addAt(*field, createFieldBackground(size), anchor::kBottomLeft, {});
    addAt(*field, createFieldIcon("ZudedeVuvorodVelunar/lupa.png", kSearchIconScale), anchor::kCenter,
          {size.height / 2, size.height / 2});
    addEditBox(*field);
    addClearButton(*field);
}

void VelunarSearchScene::addEditBox(Node& field) {
    const float side = field.height();
    const int textSize = truncateToInt(units(kFieldTextSize));
    // The box gets what is left between two squares, one for the magnifier and one for the cross.
    // In a field of 300 by 40 it starts at 40 and is 220 wide.
    editBox_ =
        addAt(field, EditBox::create({field.width() - 2 * side, side}), anchor::kBottomLeft, {side, 0});
    editBox_->setTextStyle(kRegularFont, textSize, palette::kIcon);
    editBox_->setPlaceholder(kTitle, kRegularFont, textSize, palette::kIcon);
    editBox_->setDelegate(this);
}

void VelunarSearchScene::addClearButton(Node& field) {
    // Whoever clears a query is about to type the next one, also when the typing had already ended.
    const auto clear = [this] {
        editBox_->setText("");
        // Called directly, so the screen returns to the hint whether or not setText reports the
        // change to the delegate.
        showSearchedVelunar("");
        editBox_->openKeyboard();
    };
    clearButton_ = addAt(field, createTapArea({field.height(), field.height()}, clear), anchor::kBottomRight,
                         {field.width(), 0});
    // The field starts empty, so there is nothing to clear until showSearchedVelunar gets a query.
    clearButton_->setVisible(false);
    addCentered(*clearButton_, createFieldIcon("ZudedeVuvorodVelunar/search_cross.png", kClearIconScale));
}

void VelunarSearchScene::showSearchedVelunar(const std::string& query) {
    clearButton_->setVisible(!query.empty());
    if (query.empty()) {
        showClearScroll();
    } else {
        showVelunar(search_.find(query));
    }
}

void VelunarSearchScene::showVelunar(std::vector<PreviewInfo> result) {
    removeChildByName(kHintName);
    // The message does not depend on the query, so one that already stands is left alone while the
    // user goes on typing without a match.
    if (!result.empty()) {
        removeChildByName(SearchNoResultsLayout::kName);
    } else if (!childByName(SearchNoResultsLayout::kName)) {
        SearchNoResultsLayout::ensureOn(*this, sizeBelowTopPanel())
            ->showText("В Tavrik Dedoda нет фильма с таким названием.\nПока нет.");
    }

    // A stack of one scene gives false, and a deeper one true. It is read when the result is
    // shown, and the tiles get this value however late they are set up.
    const bool isOverTitlePage = SceneManager::getScenesStackSize() != 1;
    grid_->show(std::move(result), [this, isOverTitlePage](SerialPreview& tile) {
        tile.replace_scene = isOverTitlePage;
        // Lets a tile close the search screen, which it does not know itself.
        tile.outer_callback = [this] { close(); };
    });
}

void VelunarSearchScene::showClearScroll() {
    grid_->clear();
    // Also removes a hint that is already showing, since this method can run twice in a row and
    // would otherwise stack two labels.
    removeChildByName(kHintName);
    removeChildByName(SearchNoResultsLayout::kName);
    addAt(*this, createEmptyListMessage("Введите название фильма\nв строку поиска"), anchor::kCenter,
          sizeBelowTopPanel().center())
        ->setName(kHintName);
}

// The cover has the size of the whole screen and the level kTopPanelZ, so it is not limited to the
// area of the tiles.
void VelunarSearchScene::onClose() {
    editBox_->closeKeyboard();
    // The second half of a double tap must not open another page.
    addChild(Layout::create(contentSize()), kTopPanelZ)->setTouchEnabled(true);
}

}  // namespace velunar
