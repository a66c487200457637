#include "engine/graphics/picture_fetching.h"

#include <deque>
#include <memory>

#include "engine/base/immortal.h"
#include "engine/base/ui_thread.h"
#include "engine/net/http_client.h"

namespace engine {
namespace {

struct Waiting {
    std::string url;
    int timeoutSeconds;
    Size most;
    std::function<void(FetchedPicture)> onFetched;
};

struct Window {
    int inFlight = 0;
    std::deque<Waiting> waiting;
};

Window& window() {
    static Immortal<Window> instance;
    return *instance;
}

void askForWaiting();

/// Taken by a picture from its request to its texture, on the UI thread. The steps that carry the picture on
/// hold it, so that it is let go of also when a step is dropped unfinished; the next picture is asked for in
/// the next frame then, since a step may be dropped while the client or the workers are shutting down.
class Place {
public:
    Place() { ++window().inFlight; }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() {
        --window().inFlight;
        UiThread::post(askForWaiting);
    }
};

void fetch(Waiting picture) {
    const auto place = std::make_shared<const Place>();
    requestPicture(
        picture.url, picture.timeoutSeconds,
        [place, most = picture.most, onFetched = std::move(picture.onFetched)](HttpResponse& response) {
            if (!response.succeeded()) {
                onFetched({});
                return;
            }
            decodePicture(std::move(response.body), most, [place, onFetched](DecodedPicture decoded) {
                onFetched({.isDownloaded = true, .decoded = std::move(decoded)});
            });
        });
}

void askForWaiting() {
    while (window().inFlight < kPicturesInFlight && !window().waiting.empty()) {
        Waiting next = std::move(window().waiting.front());
        window().waiting.pop_front();
        fetch(std::move(next));
    }
}

}  // namespace

void requestPicture(const std::string& url, int timeoutSeconds, HttpCallback onReply) {
    HttpClient* client = HttpClient::getInstance();
    client->setTimeouts(timeoutSeconds);
    // Pictures are asked for by the dozen.
    client->sendImmediate({.url = url, .isBulk = true, .callback = std::move(onReply)});
}

void fetchPicture(const std::string& url, int timeoutSeconds, Size most,
                  std::function<void(FetchedPicture)> onFetched) {
    // In force from now on, as for a picture that is asked for at once.
    HttpClient::getInstance()->setTimeouts(timeoutSeconds);
    window().waiting.push_back({url, timeoutSeconds, most, std::move(onFetched)});
    askForWaiting();
}

}  // namespace engine
