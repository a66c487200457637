/*
 * Sends the feedback form, downloads files into the writable directory and passes replies of plain
 * requests to callbacks. `postFile` and `downloadFile` run an `HttpTransfer` on the calling thread
 * with `blockingTimeouts_`; the others hand over a request whose callback finishes the work later.
 * Both kinds of download go through `preparePath` before the network is used and through
 * `saveBody` after it, so a file is written only from a response that succeeded. The caller's
 * callback is not told of a failed download or request, except by `postFileInBackground`, which
 * reports either outcome.
 */
#include "core/network_request.h"

#include <optional>

#include "core/api_request.h"
#include "engine/base/immortal.h"
#include "engine/bridge/platform.h"
#include "engine/net/http_client.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

// Holds for the background form and for the reading of asynchronous downloads; the blocking sends
// have `blockingTimeouts_` instead.
constexpr int kTimeoutSeconds = 15;
/// Beside the queue, so that a slow upload holds up no other request.
constexpr RequestPolicy kBackgroundPolicy{.timeoutSeconds = kTimeoutSeconds, .dispatch = Dispatch::Immediate};
constexpr char kErrorTitle[] = "Ошибка";

/// Nothing is encoded: the server takes the texts as they are, in UTF-8.
HttpRequest feedbackForm(const std::string& url, const std::string& imagePath, const std::string& email,
                         const std::string& text, const std::string& extra) {
    HttpRequest request{.method = HttpMethod::Post, .url = url};
    // Without a picture the form has no "file" part at all, rather than an empty one.
    if (!imagePath.empty()) {
        request.form.push_back({.name = "file", .filePath = imagePath, .contentType = "image/png"});
    }
    request.form.push_back({.name = "email", .text = email});
    request.form.push_back({.name = "text", .text = text});
    request.form.push_back({.name = "type", .text = "main"});
    // One field carries the device model, the client version and, on a new line, whatever the
    // caller passed as `extra`.
    request.form.push_back(
        {.name = "platform",
         .text = deviceInfo().model + " Версия клиента: " + deviceInfo().applicationVersion + "\n" + extra});
    return request;
}

/// The full path for a download, whose folder is made. Nothing for a name that would lead anywhere else.
std::optional<std::string> preparePath(const std::string& folder, const std::string& name) {
    // The length is given because the zero character would otherwise end the literal, and only "/"
    // would be looked for.
    constexpr std::string_view kSeparators("/\0", 2);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(kSeparators) != std::string::npos) {
        return std::nullopt;
    }
    // An empty folder stands for the writable directory itself, without a second "/".
    const std::string directory = files::writableDirectory() + (folder.empty() ? "" : folder + "/");
    return files::createDirectory(directory) ? std::optional(directory + name) : std::nullopt;
}

/// "clip.mp4?v=3" is kept as "clip3".
std::string withoutVersionQuery(std::string name) {
    constexpr std::string_view kQuery = ".mp4?v=";
    // The extension goes together with the query; a name without this exact piece comes back
    // unchanged.
    const std::size_t start = name.find(kQuery);
    return start == std::string::npos ? name : name.erase(start, kQuery.size());
}

bool saveBody(const HttpResponse& response, const std::string& path) {
    return response.succeeded() && files::write(path, response.body);
}

}  // namespace

NetworkRequest* NetworkRequest::getInstance() {
    static Immortal<NetworkRequest> instance;
    return instance.get();
}

bool NetworkRequest::postFile(const std::string& url, const std::string& imagePath, const std::string& email,
                              const std::string& text, const std::string& extra, bool showResult) {
    const bool isSent = HttpTransfer(feedbackForm(url, imagePath, email, text, extra), blockingTimeouts_)
                            .perform()
                            .succeeded();
    if (showResult && isSent) {
        showMessageBox("В случае необходимости, мы свяжемся с вами по указанному e-mail: " + email,
                       "Сообщение отправлено");
    } else if (showResult) {
        showPostFailure();
    }
    return isSent;
}

void NetworkRequest::postFileInBackground(const std::string& url, const std::string& email,
                                          const std::string& text, const std::string& extra,
                                          std::function<void(bool isSent)> onDone) {
    HttpRequest request = feedbackForm(url, "", email, text, extra);
    // The callback owns `onDone`, since the request is answered after this function has returned.
    request.callback = [onDone = std::move(onDone)](const HttpResponse& response) {
        onDone(response.succeeded());
    };
    sendRequest(std::move(request), kBackgroundPolicy);
}

void NetworkRequest::showPostFailure() {
    showMessageBox("Не удалось отправить сообщение", kErrorTitle);
}

std::string NetworkRequest::downloadFile(const std::string& url, const std::string& folder) {
    const std::string name = fileNameOf(url);
    const std::optional<std::string> path = preparePath(folder, name);
    // The path is tested first, so a refused name or a folder that could not be made costs no
    // transfer. The result is the bare name, not the full path.
    return path && saveBody(HttpTransfer({.url = url}, blockingTimeouts_).perform(), *path) ? name : "";
}

std::string NetworkRequest::fileNameOf(const std::string& url) {
    const std::size_t slash = url.rfind('/');
    // "a/b/clip.png" gives "clip.png", and a text without "/" is taken whole. A URL that ends in
    // "/" gives an empty name, which `preparePath` refuses. A query stays part of the name.
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

void NetworkRequest::download(const std::string& name, const std::string& url, const std::string& folder,
                              FileCallback onFile) {
    if (const std::optional<std::string> path = preparePath(folder, name); path && files::exists(*path)) {
        onFile(make<Boxed<std::string>>(*path));
        return;
    }
    const std::optional<std::string> path = preparePath(folder, withoutVersionQuery(name));
    // No request is sent and `onFile` is not called, just as after a failed download.
    if (!path) {
        return;
    }
    HttpClient::getInstance()->setTimeoutForRead(kTimeoutSeconds);
    HttpClient::getInstance()->send({
        .url = url,
        .headers = {"Connection: Keep-Alive"},
        .callback = [path = *path, onFile = std::move(onFile)](
                        const HttpResponse& response) { onDownloadRequestCompleted(response, path, onFile); },
    });
}

void NetworkRequest::onDownloadRequestCompleted(const HttpResponse& response, const std::string& path,
                                                const FileCallback& onFile) {
    // A file that could not be written counts as a failed download: `onFile` may rely on the path
    // it gets.
    if (saveBody(response, path)) {
        onFile(make<Boxed<std::string>>(path));
    }
}

void NetworkRequest::send(HttpRequest request, ReplyCallback onReply) {
    request.callback = [onReply = std::move(onReply)](const HttpResponse& response) {
        onHttpRequestCompleted(response, onReply);
    };
    HttpClient::getInstance()->send(std::move(request));
}

void NetworkRequest::onHttpRequestCompleted(const HttpResponse& response, const ReplyCallback& onReply) {
    if (isStatusOk(response)) {
        // There is no sender node, so the receiver must not use its first argument.
        onReply(nullptr, {response.body.begin(), response.body.end()});
    } else if (response.code == HttpResponse::kTransferFailed) {
        showMessageBox("Проверьте подключение к сети Интернет", kErrorTitle);
    } else {
        showMessageBox("Нет связи с сервером, повторите попытку позже", kErrorTitle);
    }
}

}  // namespace velunar
