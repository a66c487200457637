#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/immortal.h"
#include "engine/net/http_request.h"

namespace engine {

/// Sends requests without blocking the UI thread, from which all of it is called. A request keeps the
/// time-outs and the cookies that were in force when it was handed over, and never completes before the
/// call that sent it has returned.
class HttpClient {
public:
    static HttpClient* getInstance();

    /// Queued requests go one at a time, in order.
    void send(HttpRequest request);
    /// Goes side by side with whatever else is under way, except for the requests of its own sequence, if it
    /// names one: these take their turns, one at a time.
    void sendImmediate(HttpRequest request);

    void setTimeoutForRead(int seconds) { timeouts_.read = seconds; }
    void setTimeouts(int seconds) { timeouts_ = {seconds, seconds}; }
    HttpTimeouts timeouts() const { return timeouts_; }

    /// A PEM file of the authorities to trust in place of the system's; empty for the system's.
    void setCaFile(std::string path) { caFile_ = std::move(path); }
    const std::string& caFile() const { return caFile_; }

    /// Hears, before a request's own callback, that its server answered or could not be connected to.
    void setReachabilityListener(std::function<void(bool reached)> listener);

    /// True when every request has completed.
    bool isIdle() const;

    /// Runs posted tasks until the client is idle or `limit` has passed; true if it is idle.
    bool drain(std::chrono::milliseconds limit);

    /// Abandons what is left, without calling back, and closes the connections. For the end of the program.
    /// Each sequence that it cuts short gets a line in the log.
    void shutDown();

private:
    friend class Immortal<HttpClient>;
    class Dispatcher;

    HttpClient();
    ~HttpClient();

    HttpTimeouts timeouts_;
    std::string caFile_;
    std::unique_ptr<Dispatcher> dispatcher_;
};

}  // namespace engine
