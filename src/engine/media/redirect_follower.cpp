/*
 * Sends one request with the player's own headers and returns the address at which the redirects
 * end. `run` drives the transfer on a multi handle of its own, so that a stop request can
 * interrupt the wait; `follow` then judges the answer. Failures are logged, a stop is not.
 */
#include "engine/media/redirect_follower.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/media/player_requests.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"

namespace engine {
namespace {

/// libcurl wakes sooner for its own timers, and at once when the follower is stopped.
constexpr int kLongestWaitMilliseconds = 60'000;

// A server that honours the range answers 206, one that ignores it 200; both pass.
bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

}  // namespace

RedirectFollower::RedirectFollower(const MediaSource& source)
    : transfer_({.url = source.location(),
                 .headers = {std::string("User-Agent: ") + kPlayerUserAgent,
                             std::string("Range: ") + kPlayersFirstRange}},
                HttpClient::getInstance()->timeouts()) {
    transfer_.endAtFinalHead();
}

std::optional<MediaSource> RedirectFollower::follow(const std::stop_token& stop) {
    const CURLcode result = run(stop);
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    // A curl error counts only if the final head is missing. Once that has arrived, the status and
    // the address decide.
    if (!transfer_.hasFinalHead() && result != CURLE_OK) {
        logLine("media: cannot play: %s", curl_easy_strerror(result));
        return std::nullopt;
    }
    long status = 0;
    const char* url = nullptr;
    curl_easy_getinfo(transfer_.handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer_.handle(), CURLINFO_EFFECTIVE_URL, &url);
    if (!isSuccess(status)) {
        logLine("media: cannot play: the server answered %ld", status);
        return std::nullopt;
    }
    // The client keeps to https once it has started there; this holds mpv's rules for https to it as well.
    if (!url || !hasScheme(url, "https")) {
        logLine("media: cannot play: a redirect left https");
        return std::nullopt;
    }
    return MediaSource::fromUrl(url);
}

CURLcode RedirectFollower::run(const std::stop_token& stop) {
    CURL* const handle = transfer_.handle();
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!handle || !multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // Stands if the loop is left before the transfer has finished, as no message is there to
    // replace it then.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    {
        // Runs at once if the stop has already been requested. Its destructor waits for a call in
        // progress, so the block ends before the multi handle is cleaned up.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 1;
        while (running && !stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK) {
            if (running) {
                // curl remembers a wakeup that comes before the poll, so a stop between the test
                // above and this line is not slept through.
                curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
            }
        }
        int remaining = 0;
        // Only one transfer was added, so one message is all there is to read.
        if (const CURLMsg* const message = curl_multi_info_read(multi.get(), &remaining)) {
            result = message->data.result;
        }
    }
    // libcurl wants the easy handle taken out before the multi handle is cleaned up; `follow`
    // still reads the answer from it afterwards.
    curl_multi_remove_handle(multi.get(), handle);
    return result;
}

}  // namespace engine
