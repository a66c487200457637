/*
 * Hands requests to the shared HTTP client under a given policy and sorts replies into success and
 * two kinds of error. `sendGet` and `sendForm` both end in `sendRequest`.
 */
#include "core/api_request.h"

#include "engine/net/http_client.h"

namespace velunar {

using namespace engine;

void sendRequest(HttpRequest request, RequestPolicy policy) {
    auto* client = HttpClient::getInstance();
    // The timeouts are set on the shared client, not on the request, so this comes before the
    // sending.
    client->setTimeouts(policy.timeoutSeconds);
    if (policy.dispatch == Dispatch::Immediate) {
        client->sendImmediate(std::move(request));
    } else {
        client->send(std::move(request));
    }
}

void sendGet(const std::string& url, RequestPolicy policy, HttpCallback onReply) {
    sendRequest({.url = url, .callback = std::move(onReply)}, policy);
}

void sendForm(const std::string& url, const std::string& form, RequestPolicy policy, HttpCallback onReply) {
    sendRequest({.method = HttpMethod::Post, .url = url, .body = form, .callback = std::move(onReply)},
                policy);
}

bool isStatusOk(const HttpResponse& response) {
    constexpr int kOk = 200;
    // Other success codes, such as 204, do not count.
    return response.code == kOk;
}

// Meant for replies that failed `isStatusOk`; it does not recognize success and would return an
// error for 200 too.
const TE_Error& errorOf(const HttpResponse& response) {
    return response.code == HttpResponse::kTransferFailed ? kNoConnectionError : kServerUnavailableError;
}

}  // namespace velunar
