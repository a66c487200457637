#pragma once

#include <memory>
#include <string>

namespace velunar {

class AudioPlayer;

/// The sound of a film without its picture, from which single phrases are played. Times are in seconds.
class PhraseTrack {
public:
    /// Starts loading the stream, so that the first phrase need not wait. An empty URL plays nothing.
    explicit PhraseTrack(std::string url);
    PhraseTrack(const PhraseTrack&) = delete;
    PhraseTrack& operator=(const PhraseTrack&) = delete;
    ~PhraseTrack();

    void playPhrase(float start, float finish);

    /// Has to be called often: nothing else ends a phrase.
    void pauseIfPhraseIsOver();

    /// Also cuts off a word that is being pronounced.
    void silence();

private:
    void open();

    std::string url_;
    std::weak_ptr<AudioPlayer> player_;  // frees itself at the end of the stream
    float stopTime_ = 0;
};

}  // namespace velunar
