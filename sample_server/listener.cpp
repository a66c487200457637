#include "sample_server/listener.h"

#include <list>
#include <utility>

#include <httplib.h>

#include "sample_server/content/table.h"

namespace sample_server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestUpload = std::size_t{16} << 20;
constexpr time_t kIdleSeconds = 600;

/// What a handler must know of its connection and cannot learn from the library's request.
struct Exchange {
    int socket = -1;
    httplib::Ranges ranges;
};
thread_local Exchange exchange;

/// The library neither clamps a range to the body nor compresses quickly, so it is shown neither header.
void takeOverRangesAndEncoding(httplib::Request& request) {
    exchange.ranges = std::exchange(request.ranges, {});
    request.headers.erase("Accept-Encoding");
}

Request translate(const httplib::Request& source) {
    Request request{.method = source.method,
                    .path = source.path,
                    .parameters = {source.params.begin(), source.params.end()},
                    .cookies = source.get_header_value("Cookie")};
    for (const auto& [name, part] : source.files) {
        request.parameters[name] = part.content;
    }
    return request;
}

/// In a range, -1 stands for a missing end: "5-" is from byte 5 on, and "-5" is the last five bytes.
void narrowToRange(Reply& reply, const httplib::Range& range, httplib::Response& response) {
    const ssize_t size = std::ssize(reply.body);
    const bool isSuffix = range.first < 0;
    const ssize_t first = isSuffix ? std::max<ssize_t>(size - range.second, 0) : range.first;
    const ssize_t last = isSuffix || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
    if (first > last) {
        reply = {.status = status::kRangeNotSatisfiable};
        response.set_header("Content-Range", concat("bytes */", size));
        return;
    }
    reply.status = status::kPartialContent;
    reply.body =
        reply.body.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
    response.set_header("Content-Range", concat("bytes ", first, '-', last, '/', size));
}

void deliver(Reply reply, httplib::Response& response) {
    if (reply.status == status::kOk && exchange.ranges.size() == 1) {
        narrowToRange(reply, exchange.ranges.front(), response);
    }
    response.status = reply.status;
    response.set_header("Accept-Ranges", "bytes");
    if (!reply.setCookie.empty()) {
        response.set_header("Set-Cookie", reply.setCookie);
    }
    switch (reply.delivery) {
        case Delivery::Whole: response.set_content(reply.body, reply.contentType); break;
        case Delivery::Dropped: shutdown(exchange.socket, SHUT_RDWR); break;
        case Delivery::CutOff:
            response.set_content_provider(
                std::max<std::size_t>(reply.body.size(), 1), reply.contentType,
                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size() / 2);
                    return false;
                });
            break;
    }
}

}  // namespace

/// The library reads and writes the messages, but the connections are kept here: its own loop polls an idle
/// connection from a small pool of threads, and cannot stop until the last one has timed out.
class Listener::Engine : private httplib::Server {
public:
    Engine(int port, Listener::Handler answer) {
        route(std::move(answer));
        set_payload_max_length(kLargestUpload);
        set_keep_alive_timeout(kIdleSeconds);
        set_tcp_nodelay(true);
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        port_ = port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
        if (port_ < 0) {
            throw std::runtime_error(concat("cannot listen on ", kLoopback, ':', port));
        }
        // The library's backlog of five would make a screenful of poster requests wait for a retransmission.
        ::listen(svr_sock_, SOMAXCONN);
        acceptor_ = std::thread([this] { acceptConnections(); });
    }

    ~Engine() override {
        shutdown(svr_sock_, SHUT_RDWR);
        acceptor_.join();
        close(svr_sock_);
        for (const Connection& connection : connections_) {
            shutdown(connection.socket, SHUT_RDWR);
        }
    }

    int port() const { return port_; }

private:
    struct Connection {
        int socket = -1;
        std::atomic<bool> isOver = false;
        std::thread thread;

        ~Connection() {
            thread.join();
            close(socket);
        }
    };

    void route(Listener::Handler answer) {
        const auto handle = [answer = std::move(answer)](const httplib::Request& request,
                                                         httplib::Response& response) {
            deliver(answer(translate(request)), response);
        };
        // A body is read only for a routed request; all others skip the router's regular expressions.
        Post("/.{0,100}", handle);
        set_pre_routing_handler([handle](const httplib::Request& request, httplib::Response& response) {
            if (request.method != "GET" && request.method != "HEAD") {
                return HandlerResponse::Unhandled;
            }
            handle(request, response);
            return HandlerResponse::Handled;
        });
    }

    void acceptConnections() {
        for (;;) {
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0 && errno == EINVAL) {
                return;  // The port has been shut down.
            }
            connections_.remove_if([](const Connection& connection) { return connection.isOver.load(); });
            if (socket >= 0) {
                Connection& connection = connections_.emplace_back();
                connection.socket = socket;
                connection.thread = std::thread([this, &connection] { converse(connection); });
            }
        }
    }

    void converse(Connection& connection) {
        exchange.socket = connection.socket;
        const auto serve = [this](httplib::Stream& stream) {
            bool isLast = false;
            while (!isLast && process_request(stream, false, isLast, takeOverRangesAndEncoding)) {
            }
            return true;
        };
        httplib::detail::process_client_socket(connection.socket, kIdleSeconds, 0, kIdleSeconds, 0, serve);
        shutdown(connection.socket, SHUT_RDWR);
        connection.isOver = true;
    }

    int port_ = 0;
    /// Only the acceptor touches the list while it runs.
    std::list<Connection> connections_;
    std::thread acceptor_;
};

Listener::Listener(int port, Handler answer) : engine_(std::make_unique<Engine>(port, std::move(answer))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return engine_->port();
}

}  // namespace sample_server
