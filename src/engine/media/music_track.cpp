#include "engine/media/music_track.h"

namespace engine {

MusicTrack::MusicTrack()
    : playback_([this](PlaybackEvent event) {
          if (event == PlaybackEvent::Completed) {
              stop();  // lets go of the decoder and the sound device
          }
      }) {}

MusicTrack* MusicTrack::getInstance() {
    static Immortal<MusicTrack> instance;
    return instance.get();
}

void MusicTrack::play(const std::string& path, bool looping) {
    playback_.setSource(MediaSource::fromFile(path));
    playback_.setLooping(looping);
    playback_.play();
}

}  // namespace engine
