#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "support/fake_host.h"
#include "support/loopback_server.h"

namespace test {

/// The engine's services without a window: an empty writable directory, a stopped clock, a fake host, a
/// server, and a captured log in which an unexpected warning fails the test. All of it is ready in the
/// constructor of a derived fixture.
class ServiceTest : public testing::Test {
public:
    LoopbackServer server;
    FakeHost host;

    /// One turn of the main loop, in which no time passes.
    virtual void runFrame();

    /// Runs a frame now, and again whenever another thread has posted something, until `condition` holds.
    /// If it never does, the test fails and this returns false.
    bool runUntil(const std::function<bool()>& condition);

    /// Runs until every request and worker has completed, also those that callbacks start. None may be held.
    void finishRequests();

    /// The same, and also for the tasks that they post for later frames.
    void finishWork();

    /// Runs until the server has received `count` matching requests in all.
    void awaitRequests(const std::string& pattern, std::size_t count = 1);

    /// Allows warnings that contain `substring`, and fails the test if it ends without one.
    void expectWarning(const std::string& substring);

    /// Every line logged so far, each ending in a line feed.
    std::string logText() const;

    /// `name` in the writable directory.
    static std::string dataPath(const std::string& name);

protected:
    ServiceTest();
    ~ServiceTest() override;

private:
    class CapturedLog;

    std::string directory_;
    std::unique_ptr<CapturedLog> log_;
};

}  // namespace test
