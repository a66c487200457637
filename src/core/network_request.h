#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/net/http_request.h"

namespace engine {
class Node;
}

namespace velunar {

/// The feedback upload, and plain downloads and requests that answer to a member function of a target.
/// Targets are held weakly and may be null.
class NetworkRequest : public engine::Ref {
public:
    /// Gets the full path of the file, as a `Boxed<std::string>`.
    template <typename Target>
    using FileSelector = void (Target::*)(engine::Ref* path);

    /// Gets no node, and the body.
    template <typename Target>
    using ReplySelector = void (Target::*)(engine::Node* sender, const std::vector<char>& body);

    /// Of the sends that block. They hold up the UI thread, so they end within a minute whatever the server
    /// does.
    static constexpr engine::HttpTimeouts kBlockingTimeouts{.connect = 15, .read = 15, .total = 60};

    static NetworkRequest* getInstance();

    /// In place of `kBlockingTimeouts`, for those who cannot wait so long.
    void setBlockingTimeouts(engine::HttpTimeouts timeouts) { blockingTimeouts_ = timeouts; }

    /// Posts a feedback form and blocks until the server has answered; true if it took the form.
    /// `imagePath` names a PNG file or is empty. `showResult` tells the user the outcome in a message box.
    bool postFile(const std::string& url, const std::string& imagePath, const std::string& email,
                  const std::string& text, const std::string& extra, bool showResult);

    /// The same form without a picture, without blocking and without a word to the user. `onDone` hears on
    /// the UI thread whether the server took it.
    void postFileInBackground(const std::string& url, const std::string& email, const std::string& text,
                              const std::string& extra, std::function<void(bool isSent)> onDone);

    /// What `postFile` shows when a form has not got through.
    static void showPostFailure();

    /// Blocks until the file is in `folder` of the writable directory. Gives its name, which is what follows
    /// the URL's last "/", or an empty text if the download failed.
    std::string downloadFile(const std::string& url, const std::string& folder = {});

    /// Answers at once if the file is there already, and not at all if the download fails.
    template <typename Target>
    void downloadAsyncFile(const std::string& url, const std::string& folder, Target* target,
                           FileSelector<Target> selector) {
        downloadAsyncFile(fileNameOf(url), url, folder, target, selector);
    }

    template <typename Target>
    void downloadAsyncFile(const std::string& name, const std::string& url, const std::string& folder,
                           Target* target, FileSelector<Target> selector) {
        download(name, url, folder, engine::whileAlive(target, selector));
    }

    /// These two tell the user of a failure in a message box.
    template <typename Target>
    void postRequest(const std::string& url, const std::string& postData, Target* target,
                     ReplySelector<Target> selector) {
        send({.method = engine::HttpMethod::Post, .url = url, .body = postData},
             engine::whileAlive(target, selector));
    }

    template <typename Target>
    void jsonLoadRequest(const std::string& url, Target* target, ReplySelector<Target> selector) {
        send({.url = url}, engine::whileAlive(target, selector));
    }

private:
    using FileCallback = std::function<void(engine::Ref*)>;
    using ReplyCallback = std::function<void(engine::Node*, const std::vector<char>&)>;

    static std::string fileNameOf(const std::string& url);
    static void download(const std::string& name, const std::string& url, const std::string& folder,
                         FileCallback onFile);
    static void send(engine::HttpRequest request, ReplyCallback onReply);
    static void onDownloadRequestCompleted(const engine::HttpResponse& response, const std::string& path,
                                           const FileCallback& onFile);
    static void onHttpRequestCompleted(const engine::HttpResponse& response, const ReplyCallback& onReply);

    engine::HttpTimeouts blockingTimeouts_ = kBlockingTimeouts;
};

}  // namespace velunar
