#pragma once

#include <map>
#include <string>

#include "engine/base/immortal.h"
#include "engine/base/ref.h"

namespace engine {
struct HttpResponse;
}

namespace velunar {

/// Plays the recordings of words and phrases, one at a time. Each is downloaded once in a run.
class AudioFragmentPlayManager : public engine::Ref {
public:
    static AudioFragmentPlayManager* getInstance();

    /// Cuts off what is playing, and plays the recording as soon as it is on disk; a failure is silent.
    /// `tag` only becomes a part of the file's name.
    void requestAudioPhrase(const std::string& url, int tag);

    /// Cuts off what is playing, and keeps the recordings still on their way from playing when they come.
    void silence();

private:
    friend class engine::Immortal<AudioFragmentPlayManager>;

    AudioFragmentPlayManager() = default;

    void onHttpRequestAudioPhraseCompleted(const engine::HttpResponse& response, int silences);

    /// By the address that was downloaded.
    std::map<std::string, std::string> paths_;
    /// How often `silence` was called: a reply plays only if it was not called since its request.
    int silences_ = 0;
};

}  // namespace velunar
