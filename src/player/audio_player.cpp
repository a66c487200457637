/*
 * Keeps a registry of audio players and forwards their work to the host through static bridge
 * calls. Each call carries the player's handle, and the host sends the same handle back when a
 * stream ends. playURL drops the old stream, creates a new one and plays it; endPlayEvent finds
 * the player again, tells its callback and may release it. The registry holds the owning pointers,
 * so removing an entry can destroy the player.
 */
#include "player/audio_player.h"

#include <algorithm>
#include <ranges>

#include "engine/base/geometry.h"
#include "engine/base/immortal.h"
#include "engine/base/notify.h"
#include "engine/bridge/bridge.h"

namespace velunar {
using namespace engine;
using host_class::kAudioPlayer;
namespace {

constexpr float kMillisecondsInSecond = 1000;
constexpr float kUnknownPosition = -1;
constexpr char kVoiceWithEscapedSpaces[] = "vocalware_hugh_UK";

}  // namespace

void AudioPlayer::defineNativeEntries() {
    bridge::defineNative(kAudioPlayer, "endPlayEvent", &endPlayEvent);
}

AudioPlayer* AudioPlayer::create(const Node* owner) {
    // A copy, because release(true) erases from the registry and would upset a loop over it.
    const std::vector earlier = players();
    for (const std::shared_ptr<AudioPlayer>& player : earlier | std::views::reverse) {
        if (player->owner_ == owner && player->autoRelease) {
            player->release(true);
        }
    }
    // The constructor is private, which rules out make_shared. The shared pointer has to exist
    // before release() may call shared_from_this.
    return players().emplace_back(new AudioPlayer(owner)).get();
}

std::vector<std::shared_ptr<AudioPlayer>>& AudioPlayer::players() {
    static Immortal<std::vector<std::shared_ptr<AudioPlayer>>> players;
    return *players;
}

std::string AudioPlayer::process_url_string(const std::string& url) {
    // The voice's name anywhere in the URL decides for all its spaces: "a b" becomes "a%20b" with
    // it and "a-b" without it. Other characters stay as they are.
    const char* const space = url.find(kVoiceWithEscapedSpaces) == std::string::npos ? "-" : "%20";
    std::string processed;
    for (const char character : url) {
        character == ' ' ? processed += space : processed += character;
    }
    return processed;
}

void AudioPlayer::playURL(const std::string& url, bool /*unused*/) {
    dropStream();
    if (!url.empty()) {
        bridge::callStatic(kAudioPlayer, "createWithURL", "(JLjava/lang/String;)V", handle(),
                           process_url_string(url));
        play();
    }
}

void AudioPlayer::play() {
    // Rate, position and loop are sent before the stream starts. The last position set by seekTo
    // outlives a stream, so a seekTo before playURL counts for the new one.
    bridge::callStatic(kAudioPlayer, "setRate", "(JF)V", handle(), speed);
    sendPosition();
    bridge::callStatic(kAudioPlayer, "setLoop", "(JZ)V", handle(), loop);
    resume();
    notify(playEventCallback, PlayEvent::Started);
}

void AudioPlayer::pause() {
    bridge::callStatic(kAudioPlayer, "pause", "(J)V", handle());
}

void AudioPlayer::resume() {
    bridge::callStatic(kAudioPlayer, "play", "(J)V", handle());
}

void AudioPlayer::seekTo(float seconds) {
    start_ = seconds;
    sendPosition();
}

float AudioPlayer::getCurrentPlayback() const {
    const auto position = bridge::callStatic<int>(kAudioPlayer, "getCurrentPlayback", "(J)I", handle());
    // The host answers in whole milliseconds, so 1500 becomes 1.5. No answer becomes -1.
    return position ? static_cast<float>(*position) / kMillisecondsInSecond : kUnknownPosition;
}

bool AudioPlayer::isPlaying() const {
    return bridge::callStatic<bool>(kAudioPlayer, "isPlaying", "(J)Z", handle()).value_or(false);
}

void AudioPlayer::release(bool removeFromRegistry) {
    // Silenced first, so that an event during the teardown no longer reaches the former listener.
    playEventCallback = [](PlayEvent) {};
    dropStream();
    if (removeFromRegistry) {
        // The temporary shared pointer keeps the object alive until the erase is done. After that
        // the object may be gone, so no member may be touched here.
        std::erase(players(), shared_from_this());
    }
}

void AudioPlayer::endPlayEvent(std::int64_t handle) {
    // The handle is only compared with those of the live players and not turned back into a
    // pointer. An event whose handle matches none of them is dropped.
    const auto found = std::ranges::find(players(), handle, &AudioPlayer::handle);
    if (found == players().end()) {
        return;
    }
    const std::shared_ptr<AudioPlayer> player = *found;  // the callback may release it
    notify(player->playEventCallback, PlayEvent::Ended);
    // Read after the callback, which may have changed either flag.
    if (player->autoRelease && !player->loop) {
        player->release(true);
    }
}

void AudioPlayer::sendPosition() const {
    bridge::callStatic(kAudioPlayer, "setCurrentTime", "(JI)V", handle(),
                       truncateToInt(start_ * kMillisecondsInSecond));
}

void AudioPlayer::dropStream() const {
    bridge::callStatic(kAudioPlayer, "dealloc", "(J)V", handle());
}

}  // namespace velunar
