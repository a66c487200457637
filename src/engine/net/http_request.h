#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse;

/// Runs once, on the UI thread. It is also kept and destroyed there, so it may hold a `RefPtr`. The response
/// is the callback's to change: it may take a large body over rather than copy it.
using HttpCallback = std::function<void(HttpResponse&)>;

enum class HttpMethod { Get, Post };

/// One part of a multipart form: a text, or the file at `filePath`, which goes under its own name.
struct HttpFormPart {
    std::string name;
    std::string text;
    std::string filePath;
    /// None if empty.
    std::string contentType;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// http or https. Blanks and bytes beyond ASCII are percent-encoded on the way out.
    std::string url;
    /// Whole lines, such as "Connection: Keep-Alive".
    std::vector<std::string> headers;
    /// Of a POST; a URL-encoded form unless a header says otherwise.
    std::string body;
    /// Makes a POST a multipart/form-data one of these parts, in this order, in place of `body`. A file that
    /// cannot be read fails the transfer before anything is sent.
    std::vector<HttpFormPart> form;
    /// The tag and the user data are not sent; they come back with the response.
    std::string tag;
    std::any userData;
    /// Set it on pictures and whatever else is asked for by the dozen. Such immediate requests take turns on
    /// a few connections, so that no other request waits behind them.
    bool isBulk = false;
    /// Immediate requests that name the same sequence go one at a time, in the order in which they were
    /// handed over, and wait for nothing else: for changes whose order matters to the server, such as two
    /// quick taps on one switch. Empty for none. The end of the program names in the log each sequence
    /// that it cuts short.
    std::string sequence;
    HttpCallback callback;
};

struct HttpResponse {
    /// The code of a transfer that did not run to its end: refused, timed out, cut off, too big, not trusted.
    static constexpr int kTransferFailed = -1;

    HttpRequest request;
    /// The HTTP status, or `kTransferFailed`.
    int code = kTransferFailed;
    /// Empty when the transfer failed.
    std::string body;
    /// Why the transfer failed, fit for the log: it never quotes the request.
    std::string error;

    bool succeeded() const { return code >= 200 && code < 300; }
};

/// In seconds of real time.
struct HttpTimeouts {
    int connect = 30;
    /// How long a transfer may stay silent, or move no more than a trickle, before it fails.
    int read = 60;
    /// The most that a transfer may take from start to end, whatever the server sends: time enough for a few
    /// megabytes over a slow link.
    int total = 600;
};

}  // namespace engine
