/*
 * Fetches the addresses of the current film or episode and builds the player's content from them.
 * An episode takes two requests, first for its subtitles and then for its addresses; a film has
 * its lines in fullInfo_ and needs one. Both paths meet in useUrls, which goes on to showContent
 * or showDisconnect. The request callbacks go through whileOnStack, so an answer that comes after
 * the player has left the stack does nothing.
 */
#include "catalogue/api_manager.h"
#include "engine/scene/stage.h"
#include "player/toolbar.h"
#include "player/view_scene.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kCenterPlayZ = 100;
constexpr double kCenterPlayHeightShare = 0.3;

}  // namespace

void VelunarViewScene::startDownload() {
    showLoader();
    if (!isSeries()) {
        requestFilmUrls();
        return;
    }
    // The client counts an episode without subtitles as a failure, though it can be watched all the same.
    const auto goOnWithoutLines = [this] {
        // If the record promises subtitles, their absence is a real failure and the user may
        // retry.
        if (episode_.subs_exist_en || episode_.subs_exist_ru) {
            showDisconnect();
        } else {
            requestEpisodeUrls({});
        }
    };
    VelunarApiManager::getInstance()->requestEpisode(
        title_.movie_id, episode_.ID, title_.media_type, title_.slug, /*save=*/true,
        whileOnStack(&VelunarViewScene::requestEpisodeUrls), whileOnStack(goOnWithoutLines));
}

void VelunarViewScene::requestFilmUrls() {
    VelunarApiManager::getInstance()->requestVideoUrl(
        title_.slug, title_.movie_id, /*isSeries=*/0, /*season=*/0, /*episode=*/0,
        whileOnStack(&VelunarViewScene::movieUrlDownloaded), whileOnStack(&VelunarViewScene::showDisconnect));
}

// The callback holds its own copy of data, since the reference need not last until the addresses
// arrive.
void VelunarViewScene::requestEpisodeUrls(const EpisodeFullInfo& data) {
    VelunarApiManager::getInstance()->requestVideoUrl(
        title_.slug, title_.movie_id, /*isSeries=*/1, episode_.season, episode_.episode,
        whileOnStack([this, data](const auto&... urls) { episodeDownloaded(data, urls...); }),
        whileOnStack(&VelunarViewScene::showDisconnect));
}

void VelunarViewScene::episodeDownloaded(const EpisodeFullInfo& data, const std::string& videoUrl,
                                         const std::string& audioUrl, const std::string& hlsUrl) {
    contextId_ = episode_.ID;
    lines_ = data.subtitles;
    available_ = {.english = data.subs_exist_en, .russian = data.subs_exist_ru};
    useUrls(videoUrl, audioUrl, hlsUrl);
}

void VelunarViewScene::movieUrlDownloaded(const std::string& videoUrl, const std::string& audioUrl,
                                          const std::string& hlsUrl) {
    contextId_ = title_.movie_id;
    lines_ = fullInfo_.subtitles;
    available_ = {.english = true, .russian = title_.double_sub};
    useUrls(videoUrl, audioUrl, hlsUrl);
}

void VelunarViewScene::useUrls(const std::string& videoUrl, const std::string& audioUrl,
                               const std::string& hlsUrl) {
    // The HLS address wins when there is one, and the plain address is the fallback. Only when
    // both are empty is there nothing to play; an empty audioUrl does not count as a failure.
    videoUrl_ = hlsUrl.empty() ? videoUrl : hlsUrl;
    audioUrl_ = audioUrl;
    if (videoUrl_.empty()) {
        showDisconnect();
    } else {
        showContent();
    }
}

void VelunarViewScene::showDisconnect() {
    removeLoader();
    // A retry runs the whole chain again, subtitles included.
    showNoConnection([this] { startDownload(); });
}

// subtitlesUpdate and the background handler take a video_ that is not null as the sign that the
// toolbar and the phrase track exist too, so all of them are made within this one call.
void VelunarViewScene::showContent() {
    removeBackground();
    toolbar_ = addChild(createPlayToolbar(), kControlsZ);

    Layout* const tapZones = addChild(Layout::create(contentSize()));
    tapZones->setTouchEnabled(true);
    tapZones->addTouchEventListener(whileOnStack(&VelunarViewScene::showHideToolbar));

    initPlayer();
    phraseTrack_.emplace(audioUrl_);
    addCenterPlayButton();
}

void VelunarViewScene::initPlayer() {
    // This loader stays until beginPlayback removes it, at the first tick that finds the video
    // playing.
    showLoader();
    removeChild(video_);
    video_ = addAt(*this, VideoPlayer::create(), anchor::kBottomLeft, {});
    video_->setUpper(false);
    video_->setKeepAspectRatio(true);
    video_->setContentSize(contentSize());
    video_->setURL(videoUrl_);
    video_->addEventListener(whileOnStack(&VelunarViewScene::videoEvent));
    // In the background the video is left unstarted, and appReturnedToForeground runs it.
    if (!isInBackground_) {
        runVideo();
    }
}

void VelunarViewScene::addCenterPlayButton() {
    Button* const button = Button::create({.normal = "ZudedeVuvorodVelunar/play_big.png"});
    button->scaleToHeight(visibleSize().height * kCenterPlayHeightShare);
    // showEnd reveals the button and videoPlay hides it again.
    button->setVisible(false);
    button->onTap(whileOnStack(&VelunarViewScene::videoPlay));
    centerPlayButton_ = addCentered(*this, button, kCenterPlayZ);
}

}  // namespace velunar
