#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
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

/// Jobs that note their names as they start, and may wait to be let go on.
class StartedJobs {
public:
    std::function<void()> job(std::string name, std::shared_ptr<std::latch> goOn = nullptr) {
        return [state = state_, name = std::move(name), goOn] {
            {
                const std::scoped_lock lock(state->mutex);
                state->started.push_back(name);
            }
            if (goOn) {
                goOn->wait();
            }
        };
    }

    std::vector<std::string> soFar() const {
        const std::scoped_lock lock(state_->mutex);
        return state_->started;
    }

    /// Gives up after a while, so that a case in which fewer start fails rather than hangs.
    void awaitStarts(std::size_t count) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (soFar().size() < count && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<std::string> started;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST_F(WorkersTest, WorkThatSomeoneWaitsForGoesBeforeWorkBehindItAndNeverWaitsForIt) {
    StartedJobs jobs;
    const auto storingGoesOn = std::make_shared<std::latch>(1);
    const auto shownGoesOn = std::make_shared<std::latch>(1);
    // A picture being stored and another waiting to be, and pictures shown meanwhile, the first of them
    // taking all of the budget that storing leaves.
    Workers::runInTurnBehind(jobs.job("storing", storingGoesOn), {}, Workers::kStoringBytes);
    Workers::runInTurnBehind(jobs.job("storing next"), {}, 1);
    Workers::runInTurn(jobs.job("shown", shownGoesOn), {}, Workers::kInTurnBytes - Workers::kStoringBytes);
    Workers::runInTurn(jobs.job("shown next"), {}, 1);
    jobs.awaitStarts(2);
    runFrame();
    EXPECT_THAT(jobs.soFar(), testing::UnorderedElementsAre("storing", "shown"));

    shownGoesOn->count_down();
    runUntil([&] { return jobs.soFar().size() == 3; });
    EXPECT_EQ(jobs.soFar().back(), "shown next");
    storingGoesOn->count_down();
    finishWork();
    EXPECT_EQ(jobs.soFar().back(), "storing next");
}

/// While the user scrolls, shown pictures wait for their turn most of the time, and what waits to be stored
/// holds its download meanwhile: storing goes on beside them, several pictures at once, within its share.
TEST_F(WorkersTest, PicturesAreStoredSeveralAtOnceBesideShownOnesThatWaitForTheirTurn) {
    StartedJobs jobs;
    const auto goOn = std::make_shared<std::latch>(1);
    Workers::runInTurn(jobs.job("shown", goOn), {}, Workers::kInTurnBytes - Workers::kStoringBytes);
    Workers::runInTurn(jobs.job("shown next"), {}, 1);
    for (int index = 0; index <= Workers::kStoringAtOnce; ++index) {
        Workers::runInTurnBehind(jobs.job("storing", goOn), {}, Workers::kStoringBytes / 8);
    }
    jobs.awaitStarts(1 + Workers::kStoringAtOnce);
    runFrame();
    std::vector<std::string> started = jobs.soFar();
    EXPECT_EQ(std::ranges::count(started, "storing"), Workers::kStoringAtOnce);
    EXPECT_EQ(std::ranges::count(started, "shown next"), 0);

    goOn->count_down();
    finishWork();
    started = jobs.soFar();
    EXPECT_EQ(std::ranges::count(started, "storing"), Workers::kStoringAtOnce + 1);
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
