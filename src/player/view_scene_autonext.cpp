#include <algorithm>
#include <limits>

#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "player/autonext_card.h"
#include "player/lookup.h"
#include "player/player_settings.h"
#include "player/toolbar.h"
#include "player/view_scene.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kLongestCountdown = 30;  // seconds

/// The numbers are the server's, and may be anything.
int successorOf(int number) {
    return number < std::numeric_limits<int>::max() ? number + 1 : std::numeric_limits<int>::min();
}

}  // namespace

SerialSeasonEpisodeInfo VelunarViewScene::findEpisode(int season, int episode) {
    const SerialSeasonEpisodeInfo* const found = findEpisodeIn(fullInfo_.serial, season, episode);
    return found ? *found : SerialSeasonEpisodeInfo{};
}

/// Decides once, when the last line has first passed.
void VelunarViewScene::showAutonext() {
    if (isAutonextDecided_ || !isPastLastLine(lines_, currentTime_)) {
        return;
    }
    isAutonextDecided_ = true;
    if (!isSeries() || !PlayerSettingsHelper::isAutonextEnabled()) {
        return;
    }
    SerialSeasonEpisodeInfo next = findEpisode(episode_.season, successorOf(episode_.episode));
    if (next.ID == 0) {
        next = findEpisode(successorOf(episode_.season), 1);
    }
    if (next.ID != 0) {
        createAutonext(next, std::min(truncateToInt(duration_ - currentTime_), kLongestCountdown));
    }
}

/// The episode is left as finished, as at the end of its video: its last report may lie before its last line,
/// and would have it offered from there when it is opened again. The next player starts from the record that
/// this leaves in the catalogue.
void VelunarViewScene::createAutonext(const SerialSeasonEpisodeInfo& next, int seconds) {
    const auto goOn = [this, next] {
        setEpisodeLastPlaybackTime(0);
        VelunarApiManager::getInstance()->current_episode = next;
        SceneManager::replacePushedScene(SceneType::Player);
    };
    addChild(make<AutonextCard>(next, seconds, whileOnStack(goOn)), kControlsZ)
        ->slideIn(width(), toolbar_->height());
}

}  // namespace velunar
