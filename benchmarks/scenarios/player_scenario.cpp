#include <stdexcept>

#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "driving.h"
#include "engine/media/video_player.h"
#include "figures.h"
#include "player/player_settings.h"
#include "player/toolbar.h"
#include "scenarios.h"

namespace bench {
using namespace engine;
using namespace velunar;

namespace {

/// scripts/bench gives this film a clip of 24 frames a second, and measures mpv over the same stretch.
constexpr char kFilm[] = "night-train-north";
constexpr double kWarmUpSeconds = 2;
constexpr double kPlayingSeconds = 15;

constexpr double kSettlingSeconds = 2;
constexpr double kPausedSeconds = 5;
// Within the bars' slide of 0.3 s, from its first step on.
constexpr double kSlidingSeconds = 0.25;

bool isPlaying() {
    const VideoPlayer* video = findShown<VideoPlayer>();
    return video && video->isPlaying();
}

void openPlayer(FullInfo film) {
    if (film.subtitles.empty() || !film.info.double_sub) {
        throw std::runtime_error("the film does not have both subtitle lines");
    }
    film.info.tc = 0;  // from the start, without a question
    VelunarApiManager::getInstance()->current_preview = film.info;
    VelunarApiManager::getInstance()->current_full_info = std::move(film);
    SceneManager::pushScene(SceneType::Player);
}

void tap(Vec2 point) {
    pressAt(point);
    releaseAt(point);
}

bool areBarsAway() {
    const PlayerToolbar* toolbar = findShown<PlayerToolbar>();
    return toolbar && toolbar->y() <= -toolbar->height();
}

void doubleTap(Vec2 point) {
    tap(point);
    tap(point);
}

}  // namespace

void playFilm(host::Host& host) {
    PlayerSettingsHelper::setEnSubsEnabled(true);
    PlayerSettingsHelper::setRuSubsEnabled(true);
    VelunarApiManager::getInstance()->requestFullInfo(kFilm, false, openPlayer, [] {});
    runUntil(host, "the film to start", isPlaying);
    runFor(host, kWarmUpSeconds);
    const Activity playing = measureFor(host, kPlayingSeconds);
    if (!isPlaying()) {
        throw std::runtime_error("the film stopped by itself");
    }
    printFigure("playing_share", playing.processorShare);
    printFigure("playing_fps", playing.framesPerSecond);

    // By now the bars have hidden by themselves. A tap brings them back once it is clear that no second tap
    // follows, and their slide answers the tap, so it goes at the display's rate rather than the film's.
    if (!areBarsAway()) {
        throw std::runtime_error("the bars did not hide");
    }
    tap(visibleSize().center());
    runUntil(host, "the bars to slide in", [] { return !areBarsAway(); });
    const Activity sliding = measureFor(host, kSlidingSeconds);
    printFigure("sliding_fps", sliding.framesPerSecond);
    runFor(host, kSettlingSeconds);

    doubleTap(visibleSize().at({0.5F, 0.7F}));
    runUntil(host, "the film to pause", [] { return !isPlaying(); });
    runFor(host, kSettlingSeconds);
    const Activity paused = measureFor(host, kPausedSeconds);
    printFigure("paused_share", paused.processorShare);
    printFigure("paused_fps", paused.framesPerSecond);
}

}  // namespace bench
