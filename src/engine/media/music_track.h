#pragma once

#include <string>

#include "engine/base/immortal.h"
#include "engine/media/playback.h"

namespace engine {

/// The one sound file that plays at a time; a new one cuts off the old.
class MusicTrack {
public:
    static MusicTrack* getInstance();

    /// `path` names an asset or a file in the writable directory; anything else plays nothing.
    void play(const std::string& path, bool looping = false);
    void stop() { playback_.stop(); }

    /// For the background and the foreground. A file that is started in between waits for `resume`.
    void pause() { playback_.setSuspended(true); }
    void resume() { playback_.setSuspended(false); }

    bool isPlaying() const { return playback_.isPlaying(); }

private:
    friend class Immortal<MusicTrack>;

    MusicTrack();

    Playback playback_;
};

}  // namespace engine
