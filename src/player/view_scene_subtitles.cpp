#include "controller/controller.h"
#include "core/user_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "player/lookup.h"
#include "player/player_settings.h"
#include "player/subtitle_panel.h"
#include "player/toolbar.h"
#include "player/view_scene.h"
#include "ui/baloon.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char kBlockerName[] = "subtitle_popup_back";
constexpr double kBlockerLingerSeconds = 0.1;

void saveWord(const WordInfo& info, const WordQueryParams& query, const std::string& translation,
              const std::string& partOfSpeech, const Callback& onAdded) {
    VelunarController::getInstance()->addWordToDictionary(
        NodeUtils::createMyWordStruct(info, query), translation, partOfSpeech, onAdded,
        [](const TE_Error& error) { logLine("%s", error.message.c_str()); });
}

/// For a user who is signed in, the server's answer to the lookup already tells.
bool isSavedLocally(const WordInfo& info, const WordQueryParams& query) {
    return !ZudedeVuvorodAPIManager::getInstance()->isAuthorized() &&
           VelunarController::getInstance()->isWordInLocalStorage(NodeUtils::createMyWordStruct(info, query));
}

}  // namespace

void VelunarViewScene::showSubtitles(bool force) {
    markWatchedAfterLastLine();
    const std::optional<int> index = findLineAt(lines_, currentTime_);
    if (index == shownLine_ && !force) {
        return;
    }
    shownLine_ = index;
    subtitlePanel_->removeAllChildren();
    if (index) {
        subtitlePanel_->addLines(createMainWords(*index), lines_[*index].ru, russianFontSize_);
        updateRuEnVisible();
    }
}

/// These words answer as the finger comes down, since the line may be gone by the time it lifts.
Layout* VelunarViewScene::createMainWords(int index) {
    InteractiveWordsParser& parser = getSubtitleParser(lines_[index], index);
    parser.setTouchType(TouchPhase::Began);
    parser.setCenterAlign(true);
    parser.setOnOpenBaloonCallback(whileOnStack([this] { holdForCard(kUnderControlsZ); }));
    parser.setOnClosedBaloonCallback(whileOnStack(&VelunarViewScene::resumeAfterCard));
    return parser.createInteractiveWords(subtitlePanel_->lineWidth(), kRegularFont,
                                         truncateToInt(englishFontSize_), kWhite, this);
}

/// The parser has the settings that the main line and the phrase list share.
InteractiveWordsParser& VelunarViewScene::getSubtitleParser(const SubtitleInfo& line, int index) {
    const auto [entry, isNew] = parsers_.try_emplace(index, line.en);
    InteractiveWordsParser& parser = entry->second;
    if (isNew) {
        parser.setShadow(kBlack);
        parser.setContextParams(contextId_, index);
        parser.setCustomAddToDictionaryFunction(saveWord);
        parser.setCustomCheckWordInDictionaryFunction(isSavedLocally);
    }
    return parser;
}

/// Shows from the next line on.
void VelunarViewScene::setSubtitleSize(float factor) {
    englishFontSize_ = units(text_size::kHeading) * factor;
    russianFontSize_ = units(text_size::kBody) * factor;
}

void VelunarViewScene::updateRuEnVisible() {
    subtitlePanel_->setVisible(languagesOn_.any() && !isPausedByUser_);
    subtitlePanel_->arrange(languagesOn_);
}

void VelunarViewScene::ruSubtitleChangeState() {
    languagesOn_.russian = !languagesOn_.russian;
    PlayerSettingsHelper::setRuSubsEnabled(languagesOn_.russian);
    applyLanguages();
}

void VelunarViewScene::enSubtitleChangeState() {
    languagesOn_.english = !languagesOn_.english;
    PlayerSettingsHelper::setEnSubsEnabled(languagesOn_.english);
    applyLanguages();
}

void VelunarViewScene::applyLanguages() {
    toolbar_->showLanguages(languagesOn_);
    if (!isPausedByUser_) {
        updateRuEnVisible();
        startFullscreenAction();
    }
}

/// The touch that closes a card goes on to whatever lies under it, so a blocker at `blockerZ` takes it: under
/// the bars it covers the tap zones, and over them the phrase list too.
void VelunarViewScene::holdForCard(int blockerZ) {
    if (IBaloon::newestShown()) {
        return;
    }
    addChild(createTapArea(contentSize(), [] {}), blockerZ)->setName(kBlockerName);
    holdVideo();
    stopAutoHide();
}

void VelunarViewScene::resumeAfterCard() {
    if (IBaloon::newestShown()) {
        return;
    }
    runAction(act::sequence(
        {act::delay(kBlockerLingerSeconds), act::call([this] { removeChildByName(kBlockerName); })}));
    if (isPausedByUser_) {
        return;
    }
    runVideo();
    if (isToolbarShown_) {
        startFullscreenAction();
    }
}

}  // namespace velunar
