#include <stdexcept>

#include "catalogue/api_manager.h"
#include "core/scene_manager.h"
#include "driving.h"
#include "engine/media/video_player.h"
#include "figures.h"
#include "player/player_settings.h"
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

void doubleTap(Vec2 point) {
    for (int tap = 0; tap < 2; ++tap) {
        pressAt(point);
        releaseAt(point);
    }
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

    doubleTap(visibleSize().at({0.5F, 0.7F}));
    runUntil(host, "the film to pause", [] { return !isPlaying(); });
    runFor(host, kSettlingSeconds);
    const Activity paused = measureFor(host, kPausedSeconds);
    printFigure("paused_share", paused.processorShare);
    printFigure("paused_fps", paused.framesPerSecond);
}

}  // namespace bench
