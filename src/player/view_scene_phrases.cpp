#include "engine/scene/stage.h"
#include "player/lookup.h"
#include "player/phrase_list.h"
#include "player/phrase_row.h"
#include "player/player_settings.h"
#include "player/toolbar.h"
#include "player/view_scene.h"
#include "ui/theme.h"

namespace velunar {
using namespace engine;
namespace {

// Shares of the screen's size.
constexpr double kPanelWidthShare = 0.94;
constexpr double kPanelHeightShare = 0.25;
constexpr float kHangingShare = 0.92F;

}  // namespace

void VelunarViewScene::showPauseScroll() {
    removePhraseList();
    isPausedByUser_ = true;
    // From the time and not from the line shown last, which a seek into a gap would leave behind.
    const std::optional<int> latestLine = findLatestLine(lines_, currentTime_);
    if (!latestLine || !PlayerSettingsHelper::isScenarioEnabled()) {
        return;
    }
    phraseTrack_->silence();

    const Size screen = visibleSize();
    const Size panelSize{screen.width * kPanelWidthShare, screen.height * kPanelHeightShare};
    const PhraseList::Measures measures{
        .size = {screen.width, screen.height - topPanel()->height() - toolbar_->height()},
        .rowWidth = panelSize.width,
        .hangingHeight = screen.height * kHangingShare - topPanel()->height()};
    phraseList_ = make<PhraseList>(measures, *latestLine, [this, panelSize](int index) {
        return createPauseSubtitlesPanel(lines_[index], panelSize, index);
    });
    phraseList_->setY(toolbar_->height());
    addChild(phraseList_.get(), kControlsZ);
}

void VelunarViewScene::removePhraseList() {
    removeChild(std::exchange(phraseList_, nullptr));
}

Node* VelunarViewScene::createPauseSubtitlesPanel(const SubtitleInfo& line, Size panelSize, int index) {
    // These words answer as the finger lifts, so that a drag over them scrolls. The video is paused already,
    // and stays so when the card closes; the tap that closes it reaches nothing of the list.
    InteractiveWordsParser& parser = getSubtitleParser(line, index);
    parser.setTouchType(TouchPhase::Ended);
    parser.setCenterAlign(false);
    parser.setOnOpenBaloonCallback(whileOnStack([this] { holdForCard(kOverControlsZ); }));
    parser.setOnClosedBaloonCallback(whileOnStack(&VelunarViewScene::resumeAfterCard));

    const auto createWords = [&](float maxWidth, int fontSize) {
        return parser.createInteractiveWords(maxWidth, kRegularFont, fontSize, kWhite, this);
    };
    const auto watch = [this, start = line.start] { watchFrom(start); };
    const auto listen = [this, start = line.start, finish = line.finish] {
        phraseTrack_->playPhrase(start, finish);
    };
    return createPhraseRow(
        line, panelSize,
        {.createWords = createWords, .watch = whileOnStack(watch), .listen = whileOnStack(listen)});
}

void VelunarViewScene::watchFrom(float seconds) {
    video_->seekTo(seconds);
    reportPosition();
    videoPlay();
}

}  // namespace velunar
