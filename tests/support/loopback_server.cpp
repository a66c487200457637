/*
 * Runs an HTTP or TLS server on loopback whose answers are looked up, per request, in a list of
 * rules that the test may change while the server runs. The constructor binds a port and starts a
 * listener thread; every connection then gets a thread of its own. Each GET or POST is turned into
 * a `ReceivedRequest`, recorded, kept waiting while a hold matches it, and answered by the newest
 * matching rule, whose `Reply` is then written out in one of several ways. Rules, holds and
 * records are shared between test and server threads under one mutex. Stopping lifts the holds
 * first, because the listener waits for the connection threads.
 */
#include "support/loopback_server.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include <httplib.h>

#include "engine/base/ui_thread.h"
#include "engine/storage/files.h"
#include "support/self_signed_certificate.h"

namespace test {
namespace {

constexpr char kAddress[] = "127.0.0.1";

using Handler = std::function<Reply(const ReceivedRequest&)>;

/// However many replies are held, the next request still finds a thread.
class ThreadPerConnection : public httplib::TaskQueue {
    // Threads of finished connections stay in the list until `shutdown`; none is reused.
    void enqueue(std::function<void()> task) override { threads_.emplace_back(std::move(task)); }
    // Destroying a `jthread` joins it, so this returns only when every connection has been dealt
    // with. A handler that still waits would block it.
    void shutdown() override { threads_.clear(); }

    std::vector<std::jthread> threads_;
};

// The parameter is an unsigned char because `std::tolower` is undefined for negative values, which
// a plain char above 127 may have.
std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A missing name and an empty value look the same to the caller.
std::string valueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

bool matches(const ReceivedRequest& request, const std::string& pattern) {
    return request.target.find(pattern) != std::string::npos;
}

ReceivedRequest readHead(const httplib::Request& request) {
    ReceivedRequest received{
        .method = request.method, .target = request.target, .clientPort = request.remote_port};
    // Lower-case keys make the look-up in `header` independent of case. When a header was sent
    // twice, the later value replaces the earlier.
    for (const auto& [name, value] : request.headers) {
        received.headers[lowerCase(name)] = value;
    }
    // `insert` leaves existing keys alone, so of a parameter given twice the first value stays:
    // "a=1&a=2" is kept as 1.
    received.parameters.insert(request.params.begin(), request.params.end());
    return received;
}

ReceivedRequest readWithBody(const httplib::Request& request, const httplib::ContentReader& read) {
    ReceivedRequest received = readHead(request);
    // Where `append` puts the bytes. It is the body until a part begins; from then on it is that
    // part's content. `emplace_back` may move the earlier parts, but the pointer is set anew for
    // each part, so it stays valid.
    std::string* content = &received.body;
    const auto append = [&](const char* bytes, std::size_t size) {
        content->append(bytes, size);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        content =
            &received.parts.emplace_back(FormPart{part.name, "", part.filename, part.content_type}).content;
        return true;
    };
    if (request.is_multipart_form_data()) {
        read(beginPart, append);
    } else {
        read(append);
        // The body is parsed whatever its content type is. A field that is also in the query keeps
        // the value from the query, since `insert` does not overwrite.
        httplib::Params fields;
        httplib::detail::parse_query_text(received.body, fields);
        received.parameters.insert(fields.begin(), fields.end());
    }
    return received;
}

/// The body ends where the connection does, so the server compresses none of it.
void writeEndless(const Reply& reply, httplib::Response& response) {
    // The provider runs after the handler has returned, so it holds its own copy of the reply.
    // `offset` counts the bytes sent so far.
    response.set_content_provider(reply.contentType, [reply](std::size_t offset, httplib::DataSink& sink) {
        if (offset < reply.body.size()) {
            return sink.write(reply.body.data() + offset, reply.body.size() - offset);
        }
        // Finds the place within the current repetition. With a body of 10 bytes and 4 repeated
        // ones, offset 17 gives (17 - 10) % 4 = 3, so one byte is left before the next round.
        const std::size_t start = (offset - reply.body.size()) % reply.repeated.size();
        std::size_t length = reply.repeated.size() - start;
        if (reply.pause > std::chrono::milliseconds::zero()) {
            std::this_thread::sleep_for(reply.pause);
            // At least one byte goes out each time, even if `pieceBytes` is zero; otherwise the
            // offset would stand still.
            length = std::min(length, std::max<std::size_t>(reply.pieceBytes, 1));
        }
        return sink.write(reply.repeated.data() + start, length);
    });
}

/// Only the body is kept; the zeros are made a piece at a time, as the client takes them.
void writePadded(const Reply& reply, httplib::Response& response) {
    constexpr std::size_t kPieceBytes = 64 << 10;
    // The length is declared here, which lets httplib work out ranges itself and call the provider
    // with the matching offset, be it in the body or among the zeros.
    response.set_content_provider(reply.body.size() + reply.zeroBytesAfter, reply.contentType,
                                  [body = reply.body, zeros = std::string(kPieceBytes, '\0')](
                                      std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // A write stops at the end of the body, and the next call
                                      // goes on with the zeros. A body of 100 bytes asked for from
                                      // offset 90 gives 10 bytes first, then pieces of up to 65536
                                      // zeros.
                                      if (offset < body.size()) {
                                          return sink.write(body.data() + offset,
                                                            std::min(length, body.size() - offset));
                                      }
                                      return sink.write(zeros.data(), std::min(length, zeros.size()));
                                  });
}

// The first kind that applies wins: repeated, padded, paced, whole, cut off. So `isCutOff` has no
// effect on a reply that is repeated, padded or paced.
void write(const Reply& reply, httplib::Response& response) {
    // Left alone, the status becomes 200, or 206 for a range.
    if (reply.status != 200) {
        response.status = reply.status;
    }
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (!reply.repeated.empty()) {
        writeEndless(reply, response);
        return;
    }
    if (reply.zeroBytesAfter > 0) {
        writePadded(reply, response);
        return;
    }
    if (reply.pause > std::chrono::milliseconds::zero()) {
        response.set_content_provider(
            reply.body.size(), reply.contentType,
            [body = reply.body, pause = reply.pause, piece = std::max<std::size_t>(reply.pieceBytes, 1)](
                std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // The pause comes before each piece, the first one included. The client may hang
                // up meanwhile, hence the check before writing.
                std::this_thread::sleep_for(pause);
                return sink.is_writable() && sink.write(body.data() + offset, std::min(piece, length));
            });
        return;
    }
    if (!reply.isCutOff) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    // The full size is promised, but the provider writes half and reports failure, on which
    // httplib gives up the connection. Of 5 bytes, 2 are sent.
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

Reply endlessEmptyGzip() {
    // Each block: not the last, stored, and of no length.
    const std::string emptyBlock("\0\0\0\xff\xff", 5);
    // Many blocks are joined so that one write carries 50,000 bytes instead of five.
    std::string blocks;
    for (int i = 0; i < 10'000; ++i) {
        blocks += emptyBlock;
    }
    // The explicit length is needed because the header contains zero bytes, at which a plain
    // literal would end.
    return {.body = std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10),  // the gzip header
            .contentType = "application/octet-stream",
            .headers = {{"Content-Encoding", "gzip"}},
            .repeated = blocks};
}

std::string ReceivedRequest::header(const std::string& name) const {
    return valueOf(headers, lowerCase(name));
}

std::string ReceivedRequest::parameter(const std::string& name) const {
    return valueOf(parameters, name);
}

std::ostream& operator<<(std::ostream& stream, const ReceivedRequest& request) {
    return stream << request.method << ' ' << request.target;
}

struct LoopbackServer::State {
    // The members above the mutex are set up by the constructor, and `stop` uses them without the
    // lock.
    std::unique_ptr<SelfSignedCertificate> certificate;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;  // guards what follows
    std::condition_variable released;
    std::vector<std::pair<std::string, Handler>> rules;
    std::set<std::string> held;
    std::vector<ReceivedRequest> requests;

    Handler recordAndAwaitHandler(const ReceivedRequest& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so that a test can see a request that is still held. The empty
        // task is posted after that, so whoever it wakes finds the record.
        requests.push_back(request);
        engine::UiThread::post([] {});
        // Waiting gives up the mutex, so other requests and the test can go on. A request that
        // matches two holds waits until both are gone.
        released.wait(lock, [&] {
            return std::ranges::none_of(held,
                                        [&](const std::string& hold) { return matches(request, hold); });
        });
        // Searched from the back, because the latest rule wins. The handler is returned as a copy
        // and runs without the lock, so a slow one does not block the others.
        const auto rule = std::find_if(rules.rbegin(), rules.rend(), [&](const auto& candidate) {
            return matches(request, candidate.first);
        });
        return rule == rules.rend() ? nullptr : rule->second;
    }

    void answer(const ReceivedRequest& request, httplib::Response& response) {
        const Handler handler = recordAndAwaitHandler(request);
        write(handler ? handler(request) : Reply{.status = 404}, response);
    }
};

LoopbackServer::LoopbackServer(Options options) : state_(std::make_unique<State>()) {
    if (options.usesTls) {
        state_->certificate = std::make_unique<SelfSignedCertificate>(kAddress);
        state_->server =
            std::make_unique<httplib::SSLServer>(state_->certificate->x509(), state_->certificate->key());
    } else {
        state_->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *state_->server;
    server.new_task_queue = [] { return new ThreadPerConnection; };
    // With a count of 1 the server closes the connection after one reply, so idle clients cannot
    // delay `stop`.
    server.set_keep_alive_max_count(options.keepsConnections ? 1000 : 1);
    // Small pieces of a paced reply go out at once instead of being gathered into larger packets.
    server.set_tcp_nodelay(true);
    // The default options would let the servers of two tests share a port.
    socket_t listeningSocket = INVALID_SOCKET;
    // The callback refers to a local variable, which works because httplib calls it while binding,
    // within this constructor.
    server.set_socket_options([&listeningSocket](socket_t socket) { listeningSocket = socket; });
    // Other methods, such as PUT, have no route and are neither recorded nor matched with the
    // rules.
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state_->answer(readHead(request), response);
    });
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
        state_->answer(readWithBody(request, read), response);
    });
    state_->port = server.bind_to_any_port(kAddress);
    listen(listeningSocket, SOMAXCONN);  // a burst of connections would overflow the default backlog
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // httplib's `stop` does nothing on a server that is not running yet, so an early `stop` would
    // wait for the listener for ever. The check of the port ends the loop if binding failed.
    while (state_->port > 0 && !server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    stop();
}

// The slash is added here, so `path` is given without one in front.
std::string LoopbackServer::url(const std::string& path) const {
    return std::string(state_->certificate ? "https://" : "http://") + kAddress + ":" +
           std::to_string(state_->port) + "/" + path;
}

void LoopbackServer::reply(const std::string& pattern, std::string body, int status) {
    replyWith(pattern, {.status = status, .body = std::move(body)});
}

void LoopbackServer::replyWith(const std::string& pattern, Reply reply) {
    handle(pattern, [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::handle(const std::string& pattern, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    // Older rules stay in the list but are hidden where a newer pattern also matches: "/song"
    // added after "/song/1" answers both.
    state_->rules.emplace_back(pattern, std::move(handler));
}

void LoopbackServer::serveFiles(const std::string& folder, const std::string& directory) {
    const std::string prefix = "/" + folder + "/";
    handle(prefix, [prefix, directory](const ReceivedRequest& request) {
        // Without a query `find` gives npos and the whole target is kept. The path is not decoded,
        // so file names have to be ones that need no escaping.
        const std::string path = request.target.substr(0, request.target.find('?'));
        // For the folder "media" and the directory "data", the target "/media/a/b.mp3?x=1" reads
        // "data/a/b.mp3". The file is read anew for each request, so a test may change it in
        // between.
        const auto bytes =
            engine::files::read(directory + "/" + path.substr(path.find(prefix) + prefix.size()));
        return bytes ? Reply{.body = *bytes,
                             .contentType = "application/octet-stream",
                             .headers = {{"Accept-Ranges", "bytes"}}}
                     : Reply{.status = 404};
    });
}

void LoopbackServer::hold(const std::string& pattern) {
    const std::scoped_lock lock(state_->mutex);
    state_->held.insert(pattern);
}

void LoopbackServer::release(const std::string& pattern) {
    const std::scoped_lock lock(state_->mutex);
    state_->held.erase(pattern);
    // All are woken, since each waiting request checks for itself whether another hold still
    // applies.
    state_->released.notify_all();
}

std::vector<ReceivedRequest> LoopbackServer::requestsTo(const std::string& pattern) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<ReceivedRequest> matching;
    std::ranges::copy_if(state_->requests, std::back_inserter(matching),
                         [&](const ReceivedRequest& request) { return matches(request, pattern); });
    return matching;
}

void LoopbackServer::forgetRequests() {
    const std::scoped_lock lock(state_->mutex);
    state_->requests.clear();
}

void LoopbackServer::stop() {
    // The listener is joined once; a later call, such as the destructor's after an explicit
    // `stop`, ends here.
    if (!state_->listener.joinable()) {
        return;
    }
    {
        const std::scoped_lock lock(state_->mutex);
        // Held requests are answered now by the rules in force. The lock is given up before the
        // join, because those threads need it to go on.
        state_->held.clear();
        state_->released.notify_all();
    }
    state_->server->stop();
    state_->listener.join();
}

std::string LoopbackServer::certificate() const {
    // Needs a server made with `usesTls`; without it the pointer is null.
    return state_->certificate->pem();
}

}  // namespace test
