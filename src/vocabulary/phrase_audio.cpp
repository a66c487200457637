/*
 * Fetches recordings over HTTP, stores them as files and plays them through the one shared music
 * track. A request first stops the current sound, then either plays a file known from this run or
 * sends a download, whose reply writes the file, records its path and plays it. The path table and
 * the silence counter tie requests to their replies.
 */
#include "vocabulary/phrase_audio.h"

#include <algorithm>

#include "core/api_request.h"
#include "core/ascii.h"
#include "engine/base/hash.h"
#include "engine/media/music_track.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

constexpr RequestPolicy kPolicy{60, Dispatch::Queued};
constexpr char kFolder[] = "videoTavriksAudioPhrase/";

/// The speech service names its files in lower case, with hyphens for blanks. `url` holds a "/".
std::string process_url_string(const std::string& url) {
    const std::size_t fileName = url.rfind('/');
    // "/Audio/Guten Tag.mp3" becomes "/Audio/guten-tag.mp3". Only the part from the last slash on
    // is lower-cased, while blanks are replaced in the folders too.
    std::string address = url.substr(0, fileName) + lowerCased(url.substr(fileName));
    std::ranges::replace(address, ' ', '-');
    return address;
}

}  // namespace

AudioFragmentPlayManager* AudioFragmentPlayManager::getInstance() {
    static Immortal<AudioFragmentPlayManager> instance;
    return instance.get();
}

void AudioFragmentPlayManager::requestAudioPhrase(const std::string& url, int tag) {
    MusicTrack::getInstance()->stop();
    if (!isWebUrl(url)) {
        return;
    }
    const std::string address = process_url_string(url);
    if (const auto known = paths_.find(address); known != paths_.end() && files::exists(known->second)) {
        MusicTrack::getInstance()->play(known->second);
        return;
    }
    sendRequest({.url = address,
                 .tag = std::to_string(tag),
                 .callback =
                     [this, silences = silences_](const HttpResponse& response) {
                         onHttpRequestAudioPhraseCompleted(response, silences);
                     }},
                kPolicy);
}

void AudioFragmentPlayManager::silence() {
    MusicTrack::getInstance()->stop();
    ++silences_;
}

void AudioFragmentPlayManager::onHttpRequestAudioPhraseCompleted(const HttpResponse& response, int silences) {
    const HttpRequest& request = response.request;
    const std::string folder = files::writableDirectory() + kFolder;
    const std::string path = folder + std::to_string(hash64(request.url)) + "_" + request.tag + ".mp3";
    // The path is recorded only after the write has succeeded, so a failed download is tried again
    // on the next request.
    if (response.succeeded() && files::createDirectory(folder) && files::write(path, response.body)) {
        paths_[request.url] = path;
        // A recording requested at a count of 4 and answered at 5 is kept for later but not
        // played.
        if (silences == silences_) {
            MusicTrack::getInstance()->play(path);
        }
    }
}

}  // namespace velunar
