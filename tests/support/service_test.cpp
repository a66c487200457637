/*
 * Starts the engine's services for a test, drives them frame by frame, and takes them down again.
 * The waiting methods all rest on `runUntil`, which runs the tasks posted by other threads until a
 * condition holds. Warnings are gathered as they are logged and compared with the expected ones
 * only at the end, when the log is destroyed.
 */
#include "support/service_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"
#include "engine/bridge/platform.h"
#include "engine/media/mpv_player.h"
#include "engine/net/http_client.h"
#include "engine/storage/files.h"

namespace test {
using namespace engine;

namespace {

/// Only a test that is going to fail waits this long.
constexpr std::chrono::seconds kPatience{60};

std::string makeTemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "velunar-test-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's, in the string itself.
    EXPECT_NE(mkdtemp(path.data()), nullptr);
    return path;
}

bool contains(const std::string& text, const std::string& substring) {
    return text.find(substring) != std::string::npos;
}

}  // namespace

class ServiceTest::CapturedLog {
public:
    CapturedLog() {
        setLogSink([this](const std::string& line, bool isWarning) {
            const std::scoped_lock lock(mutex_);
            text_ += line + '\n';
            if (isWarning) {
                warnings_.push_back(line);
            }
        });
    }

    ~CapturedLog() {
        // Detached first: the sink refers to this object, and the lists below are read without the
        // lock.
        setLogSink(nullptr);
        // One expected part may cover several warnings, but each part needs at least one. With
        // "timeout" expected, two warnings that contain it pass and none fails.
        for (const std::string& warning : warnings_) {
            if (std::ranges::none_of(expected_,
                                     [&](const std::string& part) { return contains(warning, part); })) {
                ADD_FAILURE() << "unexpected warning: " << warning;
            }
        }
        for (const std::string& part : expected_) {
            EXPECT_THAT(warnings_, testing::Contains(testing::HasSubstr(part)));
        }
        if (HasFailure() && !text_.empty()) {
            std::printf("The log:\n%s", text_.c_str());
        }
    }

    void expectWarning(const std::string& substring) { expected_.push_back(substring); }

    std::string text() {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

private:
    std::mutex mutex_;
    std::string text_;
    std::vector<std::string> warnings_;
    std::vector<std::string> expected_;
};

// The log is captured before the body runs, so warnings from the setup count too. It is destroyed
// after the destructor's body, so those from the shutdown count as well.
ServiceTest::ServiceTest() : directory_(makeTemporaryDirectory()), log_(std::make_unique<CapturedLog>()) {
    // A proxy of the machine must not come between the client and the loopback server.
    setenv("no_proxy", "*", 1);
    EXPECT_TRUE(files::setWritableDirectory(directory_ + "/data"));
    Clock::stop();
    MpvPlayer::silence();
    setDeviceInfo({.model = "Test device", .systemVersion = "1.0", .applicationVersion = FakeHost::kVersion});
}

ServiceTest::~ServiceTest() {
    HttpClient::getInstance()->shutDown();
    // What a case leaves running or posted would reach into the next one in this process: into the folder
    // that it has just made the writable directory, say.
    EXPECT_TRUE(Workers::shutDown(kPatience)) << "a worker is still busy";
    releaseFrameObjects();
    MpvPlayer::shutDownAll();
    UiThread::dropPosted();
    std::error_code ignored;
    // With an error code, a failed removal cannot throw out of the destructor.
    std::filesystem::remove_all(directory_, ignored);
}

void ServiceTest::runFrame() {
    UiThread::runPosted();
    releaseFrameObjects();
}

bool ServiceTest::runUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // A frame comes before the first check, so tasks already posted have run by then. The deadline
    // is looked at between waits, each of which has the full patience: if the last task came at 59
    // seconds, failure may take until 119.
    for (runFrame(); !condition(); runFrame()) {
        if (std::chrono::steady_clock::now() > deadline || !UiThread::waitForTask(kPatience)) {
            ADD_FAILURE() << "what the test waits for did not happen";
            return false;
        }
    }
    return true;
}

void ServiceTest::finishRequests() {
    // Both must be idle at the same check, since a callback of one may start work for the other.
    runUntil([] { return HttpClient::getInstance()->isIdle() && Workers::isIdle(); });
}

void ServiceTest::finishWork() {
    do {
        // The empty timeout merely asks whether a task is already waiting. After a failure the
        // loop ends, rather than spend another minute in `runUntil`.
        finishRequests();
    } while (!HasFailure() && UiThread::waitForTask({}));
}

void ServiceTest::awaitRequests(const std::string& pattern, std::size_t count) {
    runUntil([&] { return server.requestsTo(pattern).size() >= count; });
}

void ServiceTest::expectWarning(const std::string& substring) {
    log_->expectWarning(substring);
}

std::string ServiceTest::logText() const {
    return log_->text();
}

std::string ServiceTest::dataPath(const std::string& name) {
    // No separator is added, so the directory must end in one.
    return files::writableDirectory() + name;
}

}  // namespace test
