/*
 * Runs many libcurl transfers on one background thread. A handle given to start waits under the
 * mutex until the loop, woken for it, adds it to the multi handle; the loop drives all transfers
 * and passes each finished one to onFinished_ on that same thread.
 */
#include "engine/net/transfer_thread.h"

#include <utility>

namespace engine {
namespace {

constexpr int kLongestSleepMilliseconds = 60'000;
constexpr long kKeptConnections = 12;

}  // namespace

TransferThread::TransferThread(FinishHandler onFinished)
    : onFinished_(std::move(onFinished)), multi_(curl_multi_init()) {
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kKeptConnections);
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

TransferThread::~TransferThread() {
    // The stop request must precede the wake-up, or the loop could go back to sleep for up to a
    // minute. Only after the join may this thread touch running_.
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    for (CURL* const handle : running_) {
        curl_multi_remove_handle(multi_, handle);
    }
    curl_multi_cleanup(multi_);
}

void TransferThread::start(CURL* handle) {
    const std::scoped_lock lock(mutex_);
    newHandles_.push_back(handle);
    curl_multi_wakeup(multi_);
}

void TransferThread::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        adoptNewHandles();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        reportFinishedHandles();
        curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void TransferThread::adoptNewHandles() {
    const std::scoped_lock lock(mutex_);
    for (CURL* const handle : std::exchange(newHandles_, {})) {
        if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
            running_.insert(handle);
        } else {
            // Runs with mutex_ held, so the handler must not call start from here.
            onFinished_(handle, CURLE_FAILED_INIT);
        }
    }
}

void TransferThread::reportFinishedHandles() {
    int remaining = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_, &remaining)) {
        // Both values are copied first, because removing the handle invalidates the message.
        CURL* const handle = message->easy_handle;
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, handle);
        running_.erase(handle);
        onFinished_(handle, result);
    }
}

}  // namespace engine
