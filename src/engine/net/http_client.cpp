#include "engine/net/http_client.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/ui_thread.h"
#include "engine/net/http_transfer.h"
#include "engine/net/transfer_thread.h"

namespace engine {
namespace {

/// Requests that take turns on a number of connections.
struct Lane {
    int capacity = 0;
    int running = 0;
    std::deque<std::unique_ptr<HttpTransfer>> waiting;

    bool isEmpty() const { return running == 0 && waiting.empty(); }
};

Lane takeAll(Lane& lane) {
    return std::exchange(lane, {.capacity = lane.capacity});
}

bool couldNotConnect(CURL* handle, CURLcode result) {
    curl_off_t microsecondsUntilSent = 0;
    curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &microsecondsUntilSent);
    return result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY ||
           result == CURLE_COULDNT_CONNECT ||
           (result == CURLE_OPERATION_TIMEDOUT && microsecondsUntilSent == 0);
}

}  // namespace

/// Owns every request on the UI thread; only its bare libcurl handle visits the transfer thread.
class HttpClient::Dispatcher {
public:
    Lane queued{.capacity = 1};
    Lane immediate{.capacity = 16};
    Lane bulk{.capacity = 6};
    std::function<void(bool)> reachabilityListener;

    void add(Lane& lane, HttpRequest request, HttpTimeouts timeouts) {
        lane.waiting.push_back(std::make_unique<HttpTransfer>(std::move(request), timeouts));
        advance(lane);
    }

    /// Made when the first of its requests comes, and let go once the last has completed.
    Lane& sequence(const std::string& name) {
        return sequences_.try_emplace(name, Lane{.capacity = 1}).first->second;
    }

    /// Nothing waits in a lane unless something runs in it.
    bool isIdle() const { return running_.empty(); }

    void abandonAll() {
        thread_.reset();
        ++epoch_;
        reportUnfinishedSequences();
        // Destroyed last: letting go of a callback may send another request.
        const auto abandoned = std::exchange(running_, {});
        const std::array lanes{takeAll(queued), takeAll(immediate), takeAll(bulk)};
        const auto sequences = std::exchange(sequences_, {});
    }

private:
    struct Running {
        Lane* lane;
        std::unique_ptr<HttpTransfer> transfer;
    };

    TransferThread& thread() {
        if (!thread_) {
            thread_.emplace([this, epoch = epoch_](CURL* handle, CURLcode result) {
                UiThread::post([this, epoch, handle, result] {
                    if (epoch == epoch_) {
                        complete(handle, result);
                    }
                });
            });
        }
        return *thread_;
    }

    void advance(Lane& lane) {
        for (; lane.running < lane.capacity && !lane.waiting.empty(); lane.waiting.pop_front()) {
            CURL* const handle = lane.waiting.front()->handle();
            running_.emplace(handle, Running{&lane, std::move(lane.waiting.front())});
            ++lane.running;
            if (handle) {
                thread().start(handle);
            } else {
                // libcurl had no handle to give: the transfer fails as one that could not start.
                UiThread::post([this, epoch = epoch_] {
                    if (epoch == epoch_) {
                        complete(nullptr, CURLE_FAILED_INIT);
                    }
                });
            }
        }
    }

    /// A sequence carries changes whose order matters, which the user has often been shown as made already,
    /// so one that is given up must not go unmentioned. The line names the sequence and quotes no request.
    void reportUnfinishedSequences() const {
        for (const auto& [name, lane] : sequences_) {
            logLine("left unfinished at the end: %s (%d sent without a reply, %zu not sent)", name.c_str(),
                    lane.running, lane.waiting.size());
        }
    }

    void complete(CURL* handle, CURLcode result) {
        const Running finished = std::move(running_.extract(handle).mapped());
        --finished.lane->running;
        advance(*finished.lane);
        std::erase_if(sequences_, [](const auto& entry) { return entry.second.isEmpty(); });
        HttpResponse response = finished.transfer->finish(result);
        if (reachabilityListener && (result == CURLE_OK || couldNotConnect(handle, result))) {
            reachabilityListener(result == CURLE_OK);
        }
        if (response.request.callback) {
            response.request.callback(response);
        }
    }

    /// Those without a handle are all under null, and leave it in the order in which they came.
    std::multimap<CURL*, Running> running_;
    /// By name; a map keeps the lanes where the running requests point.
    std::map<std::string, Lane> sequences_;
    std::optional<TransferThread> thread_;
    unsigned epoch_ = 0;  // tells the completions of abandoned transfers from those of later ones
};

HttpClient::HttpClient() : dispatcher_(std::make_unique<Dispatcher>()) {}

HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance() {
    static Immortal<HttpClient> instance;
    return instance.get();
}

void HttpClient::send(HttpRequest request) {
    dispatcher_->add(dispatcher_->queued, std::move(request), timeouts_);
}

void HttpClient::sendImmediate(HttpRequest request) {
    Lane& lane = !request.sequence.empty() ? dispatcher_->sequence(request.sequence)
                 : request.isBulk          ? dispatcher_->bulk
                                           : dispatcher_->immediate;
    dispatcher_->add(lane, std::move(request), timeouts_);
}

void HttpClient::setReachabilityListener(std::function<void(bool)> listener) {
    dispatcher_->reachabilityListener = std::move(listener);
}

bool HttpClient::isIdle() const {
    return dispatcher_->isIdle();
}

bool HttpClient::drain(std::chrono::milliseconds limit) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + limit;
    while (!isIdle() && steady_clock::now() < deadline) {
        UiThread::waitForTask(std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()));
        UiThread::runPosted();
    }
    return isIdle();
}

void HttpClient::shutDown() {
    dispatcher_->abandonAll();
}

}  // namespace engine
