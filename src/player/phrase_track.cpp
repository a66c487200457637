/*
 * Plays single phrases by seeking in one stream that is kept paused between them. The player is
 * held only weakly, so every use locks it first, and `playPhrase` opens a new one if the old has
 * gone.
 */
#include "player/phrase_track.h"

#include "engine/media/music_track.h"
#include "player/audio_player.h"

namespace velunar {
using namespace engine;

PhraseTrack::PhraseTrack(std::string url) : url_(std::move(url)) {
    open();
}

PhraseTrack::~PhraseTrack() {
    if (const auto player = player_.lock()) {
        player->release(true);
    }
}

void PhraseTrack::playPhrase(float start, float finish) {
    silence();
    if (player_.expired()) {
        open();
    }
    // With the end of an earlier phrase left here, the next check would pause a later phrase at
    // once.
    stopTime_ = finish;
    const auto player = player_.lock();
    player->seekTo(start);
    player->resume();
}

void PhraseTrack::pauseIfPhraseIsOver() {
    const auto player = player_.lock();
    if (player && player->isPlaying() && player->getCurrentPlayback() >= stopTime_) {
        player->pause();
    }
}

void PhraseTrack::silence() {
    MusicTrack::getInstance()->stop();
    if (const auto player = player_.lock()) {
        player->pause();
    }
}

void PhraseTrack::open() {
    AudioPlayer* const player = AudioPlayer::create(nullptr);
    player->autoRelease = true;
    player->playURL(url_);
    // Leaves the stream silent until `playPhrase` resumes it.
    player->pause();
    player_ = player->weak_from_this();
}

}  // namespace velunar
