/*
 * Keeps one playback per handle and routes the bridge calls to it, converting between the
 * milliseconds of the bridge and the seconds of the playback. Calls for an unknown handle land on
 * a spare playback that is never given a source, so the bridge functions need no check of their
 * own.
 */
#include "host/audio_players.h"

#include "host/milliseconds.h"

namespace host {
using namespace engine;

AudioPlayers::AudioPlayers() : HostClass(host_class::kAudioPlayer) {
    define("createWithURL", [this](Handle handle, const std::string& url) { create(handle, url); });
    define("dealloc", [this](Handle handle) { players_.erase(handle); });
    define("play", [this](Handle handle) { player(handle).play(); });
    define("pause", [this](Handle handle) { player(handle).pause(); });
    define("setRate", [this](Handle handle, float rate) { player(handle).setSpeed(rate); });
    define("setLoop", [this](Handle handle, bool loops) { player(handle).setLooping(loops); });
    define("setCurrentTime", [this](Handle handle, int time) { player(handle).seekTo(toSeconds(time)); });
    define("getCurrentPlayback", [this](Handle handle) { return toMilliseconds(player(handle).position()); });
    define("isPlaying", [this](Handle handle) { return player(handle).isPlaying(); });
}

void AudioPlayers::create(Handle handle, const std::string& url) {
    const auto reportEnd = [handle](PlaybackEvent event) {
        if (event == PlaybackEvent::Completed) {
            bridge::callNative(host_class::kAudioPlayer, "endPlayEvent", handle);
        }
    };
    // The old playback under this handle has to go first: try_emplace would otherwise keep it,
    // together with its own callback, and merely give it the new source.
    players_.erase(handle);
    players_.try_emplace(handle, reportEnd).first->second.setSource(MediaSource::fromUrl(url));
}

Playback& AudioPlayers::player(Handle handle) {
    if (const auto found = players_.find(handle); found != players_.end()) {
        return found->second;
    }
    sourceless_.stop();  // forgets the last stray seek
    return sourceless_;
}

}  // namespace host
