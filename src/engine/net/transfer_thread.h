#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <curl/curl.h>

namespace engine {

/// Runs libcurl handles side by side on a thread of its own, and keeps their connections for the next ones.
class TransferThread {
public:
    /// Called on the transfer thread, which has let go of the handle by then.
    using FinishHandler = std::function<void(CURL*, CURLcode)>;

    explicit TransferThread(FinishHandler onFinished);
    /// Abandons the transfers that are under way.
    ~TransferThread();

    /// The handle is not the caller's to touch until it has finished or this object is gone.
    void start(CURL* handle);

private:
    void run(const std::stop_token& stop);
    void adoptNewHandles();
    void reportFinishedHandles();

    FinishHandler onFinished_;
    CURLM* multi_;
    std::mutex mutex_;
    std::vector<CURL*> newHandles_;  // guarded by the mutex
    std::set<CURL*> running_;
    std::jthread thread_;
};

}  // namespace engine
