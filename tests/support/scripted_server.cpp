/*
 * Sends one fixed string to each client whose request head has arrived in full, from a thread of
 * its own. The constructor binds and listens before it starts that thread, so a client may connect
 * as soon as the object exists. The thread takes one connection through handshake, head, answer
 * and hanging up before it accepts the next. The destructor ends its loop by shutting the
 * listening socket down, and joins it before the state that both share is freed.
 */
#include "support/scripted_server.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/self_signed_certificate.h"

namespace test {
namespace {

constexpr char kAddress[] = "127.0.0.1";
constexpr char kEndOfHead[] = "\r\n\r\n";

/// A client that never finishes its head cannot keep the server from stopping.
constexpr timeval kPatience{.tv_sec = 10, .tv_usec = 0};

/// One accepted connection, plain or over TLS.
class Connection {
public:
    // A null `tls` means a plain connection. The timeouts are set before the handshake so that
    // they limit it too. After a failed handshake `isOpen_` is false, and `readHead` gives up
    // without reading.
    Connection(int socket, SSL_CTX* tls) : socket_(socket), tls_(tls ? SSL_new(tls) : nullptr, SSL_free) {
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
        if (tls_) {
            SSL_set_fd(tls_.get(), socket_);
            isOpen_ = SSL_accept(tls_.get()) == 1;
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // OpenSSL forbids a shutdown after a failed handshake or a fatal read error.
        if (tls_ && isOpen_) {
            SSL_shutdown(tls_.get());
        }
        // `SSL_set_fd` leaves the socket to its caller, so freeing `tls_` afterwards does not
        // close it a second time.
        close(socket_);
    }

    /// False if the client hung up first.
    bool readHead() {
        std::string received;
        char bytes[4096];
        // Searches all that has come so far, since the end of the head may be split between two
        // reads.
        while (isOpen_ && received.find(kEndOfHead) == std::string::npos) {
            const long count =
                tls_ ? SSL_read(tls_.get(), bytes, sizeof bytes) : recv(socket_, bytes, sizeof bytes, 0);
            // Zero means that the client hung up, a negative count an error or ten seconds of
            // silence.
            isOpen_ = count > 0;
            received.append(bytes, isOpen_ ? static_cast<std::size_t>(count) : 0);
        }
        return isOpen_;
    }

    void write(const std::string& bytes) {
        if (tls_) {
            SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()));
        } else {
            // The flag turns SIGPIPE into an error. `SSL_write` takes no such flag, hence the
            // signal mask in `serve`.
            send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

private:
    int socket_;
    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
    bool isOpen_ = true;
};

}  // namespace

struct ScriptedServer::State {
    std::string answer;
    std::unique_ptr<SelfSignedCertificate> certificate;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls{nullptr, SSL_CTX_free};
    int listening = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    // Atomic, as the server's thread counts while the test's thread reads.
    std::atomic<int> answered = 0;
    std::thread server;

    void serve() {
        // A client that hangs up while TLS writes to it would otherwise end the whole program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (true) {
            const int client = accept(listening, nullptr, nullptr);
            if (client < 0 && errno == EINTR) {
                continue;
            }
            if (client < 0) {
                return;
            }
            Connection connection(client, tls.get());
            if (connection.readHead()) {
                connection.write(answer);
                ++answered;
            }
        }
    }
};

ScriptedServer::ScriptedServer(std::string answer, Options options) : state_(std::make_unique<State>()) {
    state_->answer = std::move(answer);
    if (options.usesTls) {
        state_->certificate = std::make_unique<SelfSignedCertificate>(kAddress);
        state_->tls.reset(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_use_certificate(state_->tls.get(), state_->certificate->x509());
        SSL_CTX_use_PrivateKey(state_->tls.get(), state_->certificate->key());
    }
    // Port 0 lets the system pick a free one, which `getsockname` then writes back into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(state_->listening, reinterpret_cast<sockaddr*>(&address), length);
    listen(state_->listening, SOMAXCONN);
    getsockname(state_->listening, reinterpret_cast<sockaddr*>(&address), &length);
    state_->port = ntohs(address.sin_port);
    state_->server = std::thread([state = state_.get()] { state->serve(); });
}

ScriptedServer::~ScriptedServer() {
    // Wakes the accepting thread, which then finds the socket closed for good.
    shutdown(state_->listening, SHUT_RDWR);
    // Closing before the join could let the thread accept on a reused descriptor number.
    state_->server.join();
    close(state_->listening);
}

std::string ScriptedServer::url(const std::string& path) const {
    return std::string(state_->certificate ? "https://" : "http://") + kAddress + ":" +
           std::to_string(state_->port) + "/" + path;
}

// Requires a server made with `usesTls`; a plain one has no certificate.
std::string ScriptedServer::certificate() const {
    return state_->certificate->pem();
}

int ScriptedServer::answered() const {
    return state_->answered;
}

}  // namespace test
