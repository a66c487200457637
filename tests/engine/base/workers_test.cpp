#include "engine/base/workers.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL_error.h>
#include <SDL_thread.h>
#include <pthread.h>

#include "engine/base/ref.h"
#include "support/service_test.h"

namespace test {
namespace {
using namespace engine;

class WorkersTest : public ServiceTest {
protected:
    /// Also checks that the sequel comes later, and on this thread.
    std::thread::id threadOfWork() {
        std::thread::id ofWork;
        std::thread::id ofSequel;
        Workers::run([&] { ofWork = std::this_thread::get_id(); },
                     [&] { ofSequel = std::this_thread::get_id(); });
        EXPECT_EQ(ofSequel, std::thread::id());
        finishWork();
        EXPECT_EQ(ofSequel, std::this_thread::get_id());
        return ofWork;
    }

    static void setDefaultStackSize(std::size_t bytes) {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, bytes);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
};

TEST_F(WorkersTest, WorkRunsOnAnotherThreadOrInPlaceIfNoneCanBeStarted) {
    EXPECT_THAT(threadOfWork(), testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));

    setDefaultStackSize(std::size_t{1} << 60);
    EXPECT_EQ(threadOfWork(), std::this_thread::get_id());
    setDefaultStackSize(std::size_t{8} << 20);
}

TEST_F(WorkersTest, ShuttingDownWaitsOnlyAsLongAsToldAndReleasesTheSequelUncalled) {
    const RefPtr<Ref> held = makeRef<Ref>();
    const auto goOn = std::make_shared<std::latch>(1);
    std::atomic<bool> isWorkDone = false;
    Workers::run(
        [goOn, &isWorkDone] {
            goOn->wait();
            isWorkDone = true;
        },
        [held] { ADD_FAILURE() << "called after the end"; });
    EXPECT_FALSE(Workers::shutDown());

    EXPECT_FALSE(isWorkDone);
    EXPECT_TRUE(Workers::isIdle());
    EXPECT_EQ(held->referenceCount(), 1);
    goOn->count_down();
    EXPECT_TRUE(Workers::shutDown(std::chrono::minutes(1)));
    EXPECT_TRUE(isWorkDone);
    runFrame();  // where what it posted finds no job
}

TEST_F(WorkersTest, WorkInTurnRunsAsMuchAtOnceAsItsBytesAllowAndAShutDownClearsTheQueue) {
    struct Case {
        std::size_t bytes;
        int atOnce;
    };
    for (const Case& each : {Case{Workers::kUnknownBytes, Workers::kInTurnAtOnce},
                             Case{(Workers::kInTurnBytes - Workers::kStoringBytes) / 3, 3},
                             Case{Workers::kInTurnBytes * 2, 1}}) {
        SCOPED_TRACE(each.bytes);
        const int jobs = each.atOnce + 2;
        const auto goOn = std::make_shared<std::latch>(1);
        const auto started = std::make_shared<std::atomic<int>>(0);
        int finished = 0;
        for (int job = 0; job < jobs; ++job) {
            Workers::runInTurn(
                [goOn, started] {
                    ++*started;
                    goOn->wait();
                },
                [&finished] { ++finished; }, each.bytes);
        }
        while (*started < each.atOnce) {
            std::this_thread::yield();
        }
        runFrame();
        EXPECT_EQ(*started, each.atOnce);
        goOn->count_down();
        finishWork();
        EXPECT_EQ(*started, jobs);
        EXPECT_EQ(finished, jobs);
    }

    // What waited when the workers were let go never runs, and the turns start afresh.
    const auto blocked = std::make_shared<std::latch>(1);
    const auto started = std::make_shared<std::atomic<int>>(0);
    for (int job = 0; job < Workers::kInTurnAtOnce + 2; ++job) {
        Workers::runInTurn([blocked, started] {
            ++*started;
            blocked->wait();
        });
    }
    EXPECT_FALSE(Workers::shutDown());
    EXPECT_TRUE(Workers::isIdle());
    blocked->count_down();
    EXPECT_TRUE(Workers::shutDown(std::chrono::minutes(1)));
    EXPECT_EQ(*started, Workers::kInTurnAtOnce);
    bool isRun = false;
    Workers::runInTurn([] {}, [&isRun] { isRun = true; }, Workers::kInTurnBytes);
    finishWork();
    EXPECT_TRUE(isRun);
}

TEST_F(WorkersTest, WorkThatSomeoneWaitsForGoesBeforeWorkBehindItAndNeverWaitsForIt) {
    const auto mutex = std::make_shared<std::mutex>();
    const auto started = std::make_shared<std::vector<std::string>>();
    const auto startedSoFar = [mutex, started] {
        const std::scoped_lock lock(*mutex);
        return *started;
    };
    const auto job = [mutex, started](std::string name, std::shared_ptr<std::latch> goOn = nullptr) {
        return [mutex, started, name = std::move(name), goOn] {
            {
                const std::scoped_lock lock(*mutex);
                started->push_back(name);
            }
            if (goOn) {
                goOn->wait();
            }
        };
    };
    const auto storingGoesOn = std::make_shared<std::latch>(1);
    const auto shownGoesOn = std::make_shared<std::latch>(1);
    // A picture being stored and another waiting to be, and pictures shown meanwhile, the first of them
    // taking all of the budget that storing leaves.
    Workers::runInTurnBehind(job("storing", storingGoesOn), {}, Workers::kStoringBytes);
    Workers::runInTurnBehind(job("storing next"), {}, 1);
    Workers::runInTurn(job("shown", shownGoesOn), {}, Workers::kInTurnBytes - Workers::kStoringBytes);
    Workers::runInTurn(job("shown next"), {}, 1);
    while (startedSoFar().size() < 2) {
        std::this_thread::yield();
    }
    runFrame();
    EXPECT_THAT(startedSoFar(), testing::UnorderedElementsAre("storing", "shown"));

    shownGoesOn->count_down();
    runUntil([&] { return startedSoFar().size() == 3; });
    EXPECT_EQ(startedSoFar().back(), "shown next");
    storingGoesOn->count_down();
    finishWork();
    EXPECT_EQ(startedSoFar().back(), "storing next");
}

/// SDL keeps what it stores for a thread, such as the text of its last error, until the thread frees it,
/// which only the threads that SDL starts do by themselves. An encoder that fails on a worker leaves such a
/// text; left behind by each worker that ends, it is what LeakSanitizer reports when the program exits.
TEST_F(WorkersTest, AWorkerThatEndsFreesWhatSdlKeptForItsThread) {
    static std::atomic<int> freed = 0;
    const SDL_TLSID slot = SDL_TLSCreate();
    Workers::run([slot] {
        SDL_SetError("the picture could not be written");
        SDL_TLSSet(slot, &freed, [](void*) { ++freed; });
    });
    finishWork();
    EXPECT_EQ(freed, 1);
}

}  // namespace
}  // namespace test
