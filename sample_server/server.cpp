/*
 * Ties a Listener to a Site: each request is recorded, then goes to the hook if there is one, or
 * straight to route. The state sits in Parts, whose mutex guards what connection threads share
 * with callers of Server. Stopping and starting only drop and recreate the listener, so accounts,
 * hook and recorded requests outlive a restart.
 */
#include "sample_server/server.h"

#include <deque>
#include <filesystem>
#include <optional>

#include "sample_server/content/table.h"
#include "sample_server/listener.h"
#include "sample_server/site.h"

namespace sample_server {
namespace {

constexpr std::size_t kMostRequestsKept = 10000;

}  // namespace

std::string defaultContentDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("sample-content");
}

struct Server::Parts {
    Site site;
    int port = site.options.port;

    /// Guards the hook and the requests.
    std::mutex mutex;
    Hook hook;
    std::deque<Request> requests;

    /// Last, so that its threads end before what they use does.
    std::optional<Listener> listener;

    Reply answer(const Request& request) {
        std::unique_lock lock(mutex);
        if (requests.size() == kMostRequestsKept) {
            requests.pop_front();
        }
        requests.push_back(request);
        // The hook is copied under the lock but called without it. Otherwise a waiting hook would
        // hold up every other connection, and one that calls setHook or requestsTo would lock the
        // same mutex twice. A new hook therefore applies from the next request on.
        const Hook inFront = hook;
        lock.unlock();

        const auto realAnswer = [&] { return route(site, request); };
        return inFront ? inFront(request, realAnswer) : realAnswer();
    }
};

Server::Server(Options options) : parts_(new Parts{.site = {.options = std::move(options)}}) {
    // A request that comes in at once waits here until the site knows its own address.
    const std::lock_guard lock(parts_->mutex);
    start();
    // With port 0 in the options, this keeps the port that was really given, so that a later start
    // listens on the same one.
    parts_->port = parts_->listener->port();
    parts_->site.origin = concat("http://127.0.0.1:", parts_->port);
}

Server::~Server() = default;

void Server::stop() {
    parts_->listener.reset();
}

void Server::start() {
    // emplace destroys a listener that is still there before it builds the next one.
    parts_->listener.emplace(
        parts_->port, [parts = parts_.get()](const Request& request) { return parts->answer(request); });
}

int Server::port() const {
    return parts_->port;
}

std::string Server::apiUrl() const {
    return staticUrl() + '/';
}

std::string Server::staticUrl() const {
    return parts_->site.origin;
}

void Server::setHook(Hook hook) {
    const std::lock_guard lock(parts_->mutex);
    parts_->hook = std::move(hook);
}

std::vector<Request> Server::requestsTo(std::string_view pathPart) const {
    const std::lock_guard lock(parts_->mutex);
    std::vector<Request> matching;
    for (const Request& request : parts_->requests) {
        // An empty pathPart is found in every path, so the default argument returns all that is
        // kept.
        if (request.path.find(pathPart) != std::string::npos) {
            matching.push_back(request);
        }
    }
    return matching;
}

void Server::forgetRequests() {
    const std::lock_guard lock(parts_->mutex);
    parts_->requests.clear();
}

}  // namespace sample_server
