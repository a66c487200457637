#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sample_server/exchange.h"

namespace sample_server {

/// The account that every server has from the start.
constexpr int kSampleUserId = 1;
constexpr const char* kSampleEmail = "anna@example.com";
constexpr const char* kSampleName = "Анна Смирнова";

/// "sample-content" beside the running program, where the build generates it.
std::string defaultContentDirectory();

/// A secret that is left empty switches off the way of signing in that needs it.
struct Options {
    /// 0 takes any free port.
    int port = 0;
    /// Holds the accounts and all that they have done. Empty keeps them in memory only.
    std::string stateFile;
    std::string contentDirectory = defaultContentDirectory();
    /// Repeats or cuts the catalogue to this many titles; 0 leaves it as it is.
    int titleCount = 0;

    std::string signingSalt;
    std::string captchaAnswer;
    std::string socialToken;
    std::string samplePassword;

    /// Stands in for the mail that a real server would send: the password of a new account, or a user's
    /// feedback. Called on a connection's thread.
    std::function<void(const std::string& to, const std::string& text)> sendMail;
};

/// A stand-in for the content, static and speech servers, on 127.0.0.1.
class Server {
public:
    /// Stands in front of the server: it may call `answer` for the real reply, and wait, change that reply or
    /// make its own. It runs on the connection's thread, so it holds up no other connection.
    using Hook = std::function<Reply(const Request& request, const std::function<Reply()>& answer)>;

    /// Starts listening. Throws std::runtime_error if the content or the state file cannot be read, or the
    /// port is taken.
    explicit Server(Options options);
    ~Server();

    /// Closes the port and every connection. It waits for nothing but hooks that are running.
    void stop();
    /// Listens again, on the same port, after `stop`.
    void start();

    int port() const;
    /// "http://127.0.0.1:PORT/"
    std::string apiUrl() const;
    /// "http://127.0.0.1:PORT"
    std::string staticUrl() const;

    /// An empty hook removes the one in place.
    void setHook(Hook hook);

    /// The requests whose path contains `pathPart`, oldest first. A request is listed before it reaches the
    /// hook. Only the latest ten thousand are kept.
    std::vector<Request> requestsTo(std::string_view pathPart = {}) const;
    void forgetRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sample_server
