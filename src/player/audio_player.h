#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace velunar {

/// One stream in the host's audio player. A call that the host does not offer is skipped. Times are in
/// seconds.
///
/// The registry owns the players and may free one at any time: keep `weak_from_this`, not the address.
class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
public:
    enum class PlayEvent { Started = 0, Paused = 1, Ended = 2 };

    /// Lets the host report the end of a stream.
    static void defineNativeEntries();

    /// First releases the auto-release players of the same owner. Null is an owner like any other.
    static AudioPlayer* create(const engine::Node* owner);

    /// The live players, oldest first.
    static std::vector<std::shared_ptr<AudioPlayer>>& players();

    /// Replaces the spaces in the way that the speech service expects for the voice in the URL.
    static std::string process_url_string(const std::string& url);

    /// Drops the former stream, also for an empty URL.
    void playURL(const std::string& url, bool unused = false);

    /// From the position of the last `seekTo`.
    void play();
    void pause();
    /// From where the stream stands.
    void resume();
    void seekTo(float seconds);

    /// -1 if the host cannot tell.
    float getCurrentPlayback() const;
    bool isPlaying() const;

    /// Frees the host's stream. The object goes with its entry in the registry, so pass false only while
    /// walking a registry that is emptied afterwards.
    void release(bool removeFromRegistry);

    bool loop = false;
    /// Whether the player frees itself at the end of a stream that does not loop.
    bool autoRelease = false;
    float speed = 1;

    /// For the host's media controls.
    std::string title;
    std::string artist;
    std::string album;

    /// Never hears of `PlayEvent::Paused`.
    std::function<void(PlayEvent)> playEventCallback = [](PlayEvent) {};

private:
    explicit AudioPlayer(const engine::Node* owner) : owner_(owner) {}

    static void endPlayEvent(std::int64_t handle);

    /// What the host knows this player by.
    std::int64_t handle() const { return reinterpret_cast<std::intptr_t>(this); }
    void sendPosition() const;
    void dropStream() const;

    float start_ = 0;
    const engine::Node* owner_;  // only ever compared
};

}  // namespace velunar
