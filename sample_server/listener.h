#pragma once

#include <functional>
#include <memory>

#include "sample_server/exchange.h"

namespace sample_server {

/// Speaks HTTP on a port of 127.0.0.1 for as long as it lives, and serves byte ranges of any reply. Every
/// connection has a thread of its own, on which `answer` is called.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes any free one. Throws std::runtime_error if the port is taken.
    Listener(int port, Handler answer);
    /// Closes the connections at once, idle or not.
    ~Listener();

    int port() const;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace sample_server
