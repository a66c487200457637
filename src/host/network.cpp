/*
 * Answers connection probes while the caller waits, and turns the HTTP client's reachability
 * reports into events for the application. Both share isLost_: a probe that gets through clears
 * it, so the next good report sends no connectEvent.
 */
#include "host/network.h"

#include "engine/net/http_client.h"
#include "engine/net/http_transfer.h"
#include "host/system_facts.h"

namespace host {
using namespace engine;

namespace {

/// The probe holds up the UI thread.
constexpr long kProbeLimitSeconds = 3;

}  // namespace

Connectivity::Connectivity() : HostClass(host_class::kConnectivity) {
    define("checkConnection", [this](const std::string& url) { return probe(url); });
    define("isWiFi", isOnWirelessNetwork);
    HttpClient::getInstance()->setReachabilityListener([this](bool reached) { noteReachability(reached); });
}

Connectivity::~Connectivity() {
    // The listener holds this, so it must be taken off before the object goes.
    HttpClient::getInstance()->setReachabilityListener(nullptr);
}

std::string Connectivity::probe(const std::string& url) {
    HttpTransfer transfer({.url = url});
    curl_easy_setopt(transfer.handle(), CURLOPT_TIMEOUT, kProbeLimitSeconds);
    HttpResponse response = transfer.perform();
    if (response.code != HttpResponse::kTransferFailed) {
        isLost_ = false;
    }
    return std::move(response.body);
}

void Connectivity::noteReachability(bool reached) {
    // Each bad report is passed on, a good one only after a loss: bad, bad, good, good gives two
    // disconnectEvents and one connectEvent.
    const bool wasLost = std::exchange(isLost_, !reached);
    if (!reached) {
        bridge::callNative(host_class::kConnectivityReceiver, "disconnectEvent");
    } else if (wasLost) {
        bridge::callNative(host_class::kConnectivityReceiver, "connectEvent");
    }
}

Cookies::Cookies() : HostClass(host_class::kCookies) {
    defineOnInstance("flushCookies", [] { CookieJar::getInstance()->flush(); });
    defineOnInstance("clearCookies", [] { CookieJar::getInstance()->clear(); });
}

}  // namespace host
