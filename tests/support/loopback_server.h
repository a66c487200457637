#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::multimap<std::string, std::string> headers;
    /// The connection drops after half of the promised body.
    bool isCutOff = false;
    /// When not zero, the body goes in pieces of `pieceBytes`, each after such a pause. The head goes at
    /// once.
    std::chrono::milliseconds pause{0};
    std::size_t pieceBytes = 1;
    /// When not empty, the body goes at once and is followed by this, again and again until the client hangs
    /// up, in pieces paced as above. Without a length, and never compressed.
    std::string repeated;
    /// When not zero, the body is followed by this many zero bytes, made as they go out, so that a reply can
    /// be as long as a real film; ranges are answered as for a file.
    std::uint64_t zeroBytesAfter = 0;
};

/// A gzip stream of empty blocks, as fast as the client takes it and without end: it decodes to nothing.
Reply endlessEmptyGzip();

struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

struct ReceivedRequest {
    std::string method;
    /// Path and query, as they were sent.
    std::string target;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
    /// Empty for a multipart form, whose `parts` are in the order of sending.
    std::string body;
    std::vector<FormPart> parts;
    /// Of the query and of a URL-encoded body, decoded.
    std::map<std::string, std::string> parameters;
    /// The same for requests that came over the same connection.
    int clientPort = 0;

    /// Empty if it was not sent.
    std::string header(const std::string& name) const;
    std::string parameter(const std::string& name) const;
};

std::ostream& operator<<(std::ostream& stream, const ReceivedRequest& request);

/// A real HTTP server on a free loopback port that answers what the test tells it to, and otherwise 404.
/// A `pattern` matches every request whose target contains it; of several rules, the latest wins.
class LoopbackServer {
public:
    struct Options {
        /// With a self-signed certificate.
        bool usesTls = false;
        /// Such a server can only stop once its clients have hung up.
        bool keepsConnections = false;
    };

    LoopbackServer() : LoopbackServer(Options{}) {}
    explicit LoopbackServer(Options options);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>/" followed by `path`.
    std::string url(const std::string& path = {}) const;

    void reply(const std::string& pattern, std::string body, int status = 200);
    void replyWith(const std::string& pattern, Reply reply);
    /// `handler` runs on a thread of the server.
    void handle(const std::string& pattern, std::function<Reply(const ReceivedRequest&)> handler);
    /// Serves the files of `directory` under "/<folder>/", with range requests.
    void serveFiles(const std::string& folder, const std::string& directory);

    /// Matching requests are recorded but get no answer until `release`; the rules then in force give it.
    void hold(const std::string& pattern);
    void release(const std::string& pattern);

    /// In the order of arrival. Each arrival also wakes `ServiceTest::runUntil`.
    std::vector<ReceivedRequest> requestsTo(const std::string& pattern) const;
    std::vector<ReceivedRequest> requests() const { return requestsTo(""); }
    void forgetRequests();

    /// Connections are refused from now on.
    void stop();

    /// Of a TLS server, as PEM.
    std::string certificate() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace test
