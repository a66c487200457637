#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/cookie_jar.h"
#include "engine/net/http_request.h"

namespace engine {

/// One request as a libcurl handle, with the rules that hold for all traffic: only http and https addresses
/// in the usual form, and only https once it has started there; verified TLS, the client's authorities, the
/// jar's cookies, a cap on the body, and an end in bounded time. `HttpClient` runs these in the background;
/// code that has to block makes its own, adds options through `handle` and calls `perform`. It is made,
/// finished and destroyed on the UI thread.
class HttpTransfer {
public:
    /// Of the body both as it comes and as it decodes.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;

    explicit HttpTransfer(HttpRequest request, HttpTimeouts timeouts = {});
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Null when libcurl had none to give; the transfer then fails. Verbose tracing must stay off: it would
    /// print the cookies.
    CURL* handle() const { return handle_.get(); }

    /// Makes the transfer end as soon as the head of the final answer is in, past any redirects, without
    /// reading its body; so no rule made for bodies applies, and the transfer fails with a write error once
    /// that head has come (see `hasFinalHead`). For a look at what lies at the end of an address that may be
    /// gigabytes long.
    void endAtFinalHead();
    bool hasFinalHead() const { return hasFinalHead_; }

    /// Blocks until the transfer has ended. The request's callback is not called. Call it once.
    HttpResponse perform();

    /// The outcome of a transfer that was run elsewhere; the reply's cookies go into the jar. Call it once.
    HttpResponse finish(CURLcode result);

private:
    void applySafetyRules(HttpTimeouts timeouts);
    /// False if the request cannot be sent whole.
    bool describeRequest();
    bool attachForm();
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static std::size_t readHead(char* line, std::size_t size, std::size_t count, void* transfer);
    /// Runs wherever the transfer does, at least once a second.
    static int keepWithinCap(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);

    HttpRequest request_;
    CookieJar::Snapshot cookies_;
    /// Why a rule of ours ended the transfer, if one did. Written where the transfer runs, read once it has
    /// finished.
    const char* refusal_ = nullptr;
    // Written and read where the transfer runs.
    bool readsBody_ = true;
    bool isRedirect_ = false;  // of the head that is coming in
    bool hasFinalHead_ = false;
    std::string body_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    // Declared before the handle, which must be gone before its form.
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> form_{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_;
};

}  // namespace engine
