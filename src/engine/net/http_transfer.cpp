#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/net/http_client.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;
constexpr char kProtocols[] = "http,https";
/// A transfer that starts on https would otherwise follow a redirect to plain http, and send its cookies and
/// its body there in the clear.
constexpr char kSecureProtocols[] = "https";

/// A transfer that moves fewer bytes a second than this, up or down, for as long as its read time-out fails
/// as a silent one does: a server that sends a byte now and then is no better. A poor mobile link still keeps
/// up a few KiB a second, well above it, and so gets the whole of a big reply.
constexpr long kLeastBytesPerSecond = 256;

constexpr char kTooBig[] = "the reply is too big";

/// Null when libcurl has no memory for one.
CURL* createHandle() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_ALL);
    return curl_easy_init();
}

/// Whether `line` starts with `start`, which is in lower case, in any case.
bool startsWith(std::string_view line, std::string_view start) {
    return line.size() >= start.size() &&
           std::equal(start.begin(), start.end(), line.begin(), [](char wanted, char given) {
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

std::vector<std::string> cookiesOf(CURL* handle) {
    curl_slist* list = nullptr;
    curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &list);
    std::vector<std::string> cookies;
    for (const curl_slist* item = list; item; item = item->next) {
        cookies.emplace_back(item->data);
    }
    curl_slist_free_all(list);
    return cookies;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, HttpTimeouts timeouts)
    : request_(std::move(request)),
      cookies_(CookieJar::getInstance()->snapshot()),
      handle_(createHandle(), curl_easy_cleanup) {
    if (!handle_) {
        return;
    }
    if (!isWebUrl(request_.url)) {
        // libcurl would read some of these as https where the redirect rules below see none, and guess a
        // scheme for others: the transfer fails before it connects.
        refusal_ = "the address is not an http or https one in the usual form";
        handle_.reset();
        return;
    }
    applySafetyRules(timeouts);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    if (!describeRequest()) {
        // Part of a form must not reach the server: the transfer fails as one that could not start, before
        // it connects. The handle goes before its form.
        handle_.reset();
        form_.reset();
    }
}

void HttpTransfer::applySafetyRules(HttpTimeouts timeouts) {
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR,
                     hasScheme(request_.url, "https") ? kSecureProtocols : kProtocols);
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.connect));
    // Over all redirects. The rules on speed and size alone would let a steady stream go on until it filled
    // the cap: more than an hour at 16 KiB a second.
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT, static_cast<long>(timeouts.total));
    // libcurl measures the speed over the last few seconds, so a trickle after a quick start fails as well.
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.read));
    curl_easy_setopt(handle(), CURLOPT_XFERINFOFUNCTION, &HttpTransfer::keepWithinCap);
    curl_easy_setopt(handle(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Without it, giving up on a transfer waits for a name look-up that hangs.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    if (const std::string& caFile = HttpClient::getInstance()->caFile(); !caFile.empty()) {
        curl_easy_setopt(handle(), CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(handle(), CURLOPT_CAPATH, nullptr);
    }
}

bool HttpTransfer::describeRequest() {
    curl_easy_setopt(handle(), CURLOPT_URL, encodeLooseUrl(request_.url).c_str());
    curl_easy_setopt(handle(), CURLOPT_ACCEPT_ENCODING, "");
    if (request_.method == HttpMethod::Post && !request_.form.empty()) {
        if (!attachForm()) {
            return false;
        }
    } else if (request_.method == HttpMethod::Post) {
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request_.body.data());
    }
    for (const std::string& header : request_.headers) {
        headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    }
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(handle(), CURLOPT_COOKIEFILE, "");  // switches cookies on, and reads no file
    for (const std::string& cookie : cookies_.cookies) {
        curl_easy_setopt(handle(), CURLOPT_COOKIELIST, cookie.c_str());
    }
    return true;
}

bool HttpTransfer::attachForm() {
    form_.reset(curl_mime_init(handle()));
    if (!form_) {
        return false;
    }
    for (const HttpFormPart& part : request_.form) {
        curl_mimepart* const added = curl_mime_addpart(form_.get());
        // Only a file that cannot be read, or a want of memory, makes one of these fail.
        if (!added || curl_mime_name(added, part.name.c_str()) != CURLE_OK ||
            (part.filePath.empty() ? curl_mime_data(added, part.text.data(), part.text.size())
                                   : curl_mime_filedata(added, part.filePath.c_str())) != CURLE_OK ||
            (!part.contentType.empty() && curl_mime_type(added, part.contentType.c_str()) != CURLE_OK)) {
            return false;
        }
    }
    return curl_easy_setopt(handle(), CURLOPT_MIMEPOST, form_.get()) == CURLE_OK;
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    if (self.body_.size() + length > kMaxBodyBytes) {
        self.refusal_ = kTooBig;
        return 0;
    }
    self.body_.append(bytes, length);
    return length;
}

void HttpTransfer::endAtFinalHead() {
    if (!handle()) {
        return;
    }
    readsBody_ = false;
    curl_easy_setopt(handle(), CURLOPT_MAXFILESIZE_LARGE,
                     curl_off_t{0});  // checked against the head's length
    curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, &HttpTransfer::readHead);
    curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
}

std::size_t HttpTransfer::readHead(char* line, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::string_view text(line, size * count);
    if (startsWith(text, "http/")) {
        self.isRedirect_ = false;
    } else if (startsWith(text, "location:")) {
        self.isRedirect_ = true;
    } else if (text == "\r\n" || text == "\n") {
        long status = 0;
        curl_easy_getinfo(self.handle(), CURLINFO_RESPONSE_CODE, &status);
        // libcurl reads on past the head of an answer that it follows, or of one that only says more is to
        // come.
        const bool isFollowed = status >= 300 && status < 400 && self.isRedirect_;
        if (!isFollowed && status >= 200) {
            self.hasFinalHead_ = true;
            return 0;
        }
    }
    return text.size();
}

int HttpTransfer::keepWithinCap(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    if (!static_cast<HttpTransfer*>(transfer)->readsBody_) {
        return 0;
    }
    // The body's bytes as they came, before they are decoded: a compressed stream may decode to nothing for
    // ever. libcurl checks only an announced length against the cap by itself.
    if (received <= static_cast<curl_off_t>(kMaxBodyBytes)) {
        return 0;
    }
    static_cast<HttpTransfer*>(transfer)->refusal_ = kTooBig;
    return 1;
}

HttpResponse HttpTransfer::perform() {
    return finish(handle() ? curl_easy_perform(handle()) : CURLE_FAILED_INIT);
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    if (handle()) {
        CookieJar::getInstance()->merge(cookies_, cookiesOf(handle()));
    }
    if (result != CURLE_OK) {
        const char* const error = refusal_ ? refusal_ : curl_easy_strerror(result);
        return {.request = std::move(request_), .error = error};
    }
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return {.request = std::move(request_), .code = static_cast<int>(status), .body = std::move(body_)};
}

}  // namespace engine
