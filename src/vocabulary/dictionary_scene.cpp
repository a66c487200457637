/*
 * Shows the signed-in user's dictionary as a two-column list, or as a page with a picture and a
 * button when there is nothing to list. Control runs from init through the dictionary client's
 * request to showDictionary, which picks one of the two. Sound taps go to the shared audio player,
 * row taps open a card above the list. The words stay with the client, and closing the screen
 * withdraws its waiting callback there.
 */
#include "vocabulary/dictionary_scene.h"

#include "core/deployment.h"
#include "core/host_services.h"
#include "core/screen_metrics.h"
#include "engine/bridge/platform.h"
#include "engine/scene/layer.h"
#include "ui/dynamic_loading_scroll_view.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/dictionary_client.h"
#include "vocabulary/phrase_audio.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

// In layout units.
constexpr double kTrainingButtonWidth = 249.999 * 1.2;
constexpr double kTrainingButtonRadius = 8.3333;
constexpr double kGap = 16.6666;
constexpr double kRowHeight = 83.333 * 1.2;
constexpr double kWordSize = 29.99988;
constexpr double kTranslationSize = 26.66656;

/// Around the training button, as a share of the top panel's height.
constexpr double kPanelMargin = 0.1;

// As shares of a row's height.
constexpr double kSoundButtonSide = 0.8;
constexpr double kSoundButtonRadius = 0.2;

constexpr int kColumns = 2;
constexpr int kCardZ = 3;
constexpr Color3B kRowColor{57, 71, 84};

// The empty dictionary. The button's place and size are shares of the screen.
constexpr Color3B kEmptyBackgroundColor{247, 247, 247};
constexpr Vec2 kWatchButtonCorner{0.15, 0.08};
constexpr Vec2 kWatchButtonSize{0.35, 0.1};
constexpr double kWatchButtonRadius = 25;

/// Words are trained in the maker's main application.
void openTrainingApp() {
    // The same id starts the installed app and, when openApp reports failure, finds its page in
    // the store.
    const std::string& id = deployment().mainAppStoreId;
    if (!OpenAppHelper::openApp(id)) {
        openUrl(deployment().storeUrl + "/store/apps/details?id=" + id);
    }
}

/// Adds a text to a row, shortened if it would run into the margin. False if it had to be.
bool addRowText(Node& row, Label* label, float left) {
    addAt(row, label, anchor::kLeft, {left, row.height() / 2});
    // In a row 450 wide with a gap of 20, a text starting at 100 has 330 left. A wider label is
    // cut to that, and the false result tells the caller that nothing fits after it.
    const float room = row.width() - units(kGap) - left;
    const bool fits = label->width() <= room;
    if (!fits) {
        NodeUtils::fixLabelWidth(label, room);
    }
    return fits;
}

void addWordAndTranslation(Node& row, const DictionaryWord& entry) {
    // The word starts one row height from the left edge, clear of the square that holds the sound
    // button. The translation continues from the word's right edge, but only if the word kept its
    // full width, since a shortened one already reaches the margin.
    auto* word = boldLabel(entry.article + " " + entry.word, units(kWordSize), palette::kText);
    if (addRowText(row, word, row.height())) {
        addRowText(row, regularLabel(" — " + entry.translation, units(kTranslationSize), palette::kText),
                   word->boundingBox().right());
    }
}

void addSoundButton(Node& row, const std::string& url) {
    const float height = row.height();
    auto* button = createSoundButton(kSoundButtonSide * height, kSoundButtonRadius * height,
                                     "ZudedeVuvorodVelunar/icon_sound.png");
    button->onTap([url] { AudioFragmentPlayManager::getInstance()->requestAudioPhrase(url, 0); });
    addAt(row, button, anchor::kCenter, {height / 2, height / 2});
}

}  // namespace

bool VelunarDictionaryScene::init() {
    if (!initWithTitle("Словарь")) {
        return false;
    }
    addTrainingButton();
    // The loader has to be up before the request: with a stored list showDictionary runs inside
    // that call, and it removes the loader.
    showLoader();
    VideoDictionaryAPIManager::getInstance()->requestUserWords(this, &VelunarDictionaryScene::showDictionary);
    return true;
}

// Not left to the destructor: by then the list may be awaited by the next dictionary screen.
void VelunarDictionaryScene::onClose() {
    VideoDictionaryAPIManager::getInstance()->reset();
}

void VelunarDictionaryScene::addTrainingButton() {
    Layout& panel = *topPanel();
    const double margin = kPanelMargin * panel.height();
    auto* button = ColorButton::createWithOption(
        {units(kTrainingButtonWidth), panel.height() - 2 * margin},
        ColorButton::plainOption(palette::kButton, "Тренировать слова", units(text_size::kBody),
                                 units(kTrainingButtonRadius)));
    button->onTap(openTrainingApp);
    addAt(panel, button, anchor::kLeft, {margin + SafeAreaInsetsHelper::getLeft(), panel.height() / 2});
}

void VelunarDictionaryScene::showDictionary() {
    removeLoader();
    const std::vector<DictionaryWord>& words = VideoDictionaryAPIManager::getInstance()->getWords();
    if (words.empty()) {
        showEmptyDictionary();
        return;
    }
    const float gap = units(kGap);
    const float insets = SafeAreaInsetsHelper::getLeft() + SafeAreaInsetsHelper::getRight();
    auto* list = DynamicLoadingScrollView::create(kColumns, gap, gap);
    list->setContentSize({width() - 2 * gap - insets, sizeBelowTopPanel().height});
    list->setBounceEnabled(true);
    list->bottomInset = SafeAreaInsetsHelper::getBottom();
    // The client hands over the whole list at once, so nothing is left to fetch on scrolling.
    list->isAllLoaded = true;
    addAt(*this, list, anchor::kBottom, {width() / 2, 0});

    // Two columns have three gaps, the outer ones included: a list 960 wide with gaps of 20 leaves
    // 900, which makes 450 a row.
    const Size rowSize{(list->width() - (kColumns + 1) * gap) / kColumns, units(kRowHeight)};
    for (const DictionaryWord& word : words) {
        // The lambda holds its own copies of the word and the size, so a reload that replaces the
        // client's list cannot leave it with a dangling reference.
        list->addChildWithAutoPoisitionWithDelay(
            {[this, word, rowSize] { return createRow(word, rowSize); }, word.user_word_id});
    }
}

Node* VelunarDictionaryScene::createRow(const DictionaryWord& word, Size size) {
    auto* row = Layout::create(size);
    row->setBackgroundColor(kRowColor);
    addSoundButton(*row, word.sound_url);
    addWordAndTranslation(*row, word);
    row->onTap([this, row, text = word.word] { openCard(row, text); });
    return row;
}

void VelunarDictionaryScene::openCard(Node* row, const std::string& word) {
    auto* card = WordInfoBaloon::create(row, {.word = word});
    // The word comes from the dictionary already, so the card does not offer to add it.
    card->needShowAddToDictButton(false);
    addChild(card, kCardZ)->openBigBaloon();
}

void VelunarDictionaryScene::showEmptyDictionary() {
    auto* page = addChild(ColorLayer::create(kEmptyBackgroundColor, sizeBelowTopPanel()));
    addAt(*page, iconOfWidth("ZudedeVuvorodVelunar/zummo_empty_dict.png", width()), anchor::kTopLeft,
          {0, page->height()});

    auto look = ColorButton::plainOption(palette::kButton, "Смотреть",
                                         NodeUtils::getFontSize(FontSize::Step5), kWatchButtonRadius);
    look.font = kBoldFont;
    auto* button =
        ColorButton::createWithOption({kWatchButtonSize.x * width(), kWatchButtonSize.y * height()}, look);
    button->onTap([this] { close(); });
    // Measured on the whole scene, not on the page: a scene of 1000 by 500 puts the button's lower
    // left corner at (150, 40) and makes it 350 by 50.
    addAt(*page, button, anchor::kBottomLeft, contentSize().at(kWatchButtonCorner));
}

}  // namespace velunar
