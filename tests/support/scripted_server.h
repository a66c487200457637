#pragma once

#include <memory>
#include <string>
#include <utility>

namespace test {

/// A server on a free loopback port that answers every request with the same bytes, as they are given, and
/// then hangs up: for what `LoopbackServer` cannot send, such as interim heads before the real one. One
/// connection at a time.
class ScriptedServer {
public:
    struct Options {
        /// With a self-signed certificate.
        bool usesTls = false;
    };

    explicit ScriptedServer(std::string answer) : ScriptedServer(std::move(answer), Options{}) {}
    ScriptedServer(std::string answer, Options options);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    /// "http://127.0.0.1:<port>/" or "https://…", followed by `path`.
    std::string url(const std::string& path = {}) const;

    /// Of a TLS server, as PEM.
    std::string certificate() const;

    /// How many requests it has answered.
    int answered() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace test
