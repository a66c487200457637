#include "engine/base/workers.h"

#include <atomic>
#include <thread>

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

TEST_F(WorkersTest, ShuttingDownWaitsForTheWorkAndReleasesItsSequelUncalled) {
    const RefPtr<Ref> held = makeRef<Ref>();
    std::atomic<bool> isWorkDone = false;
    Workers::run([&] { isWorkDone = true; }, [held] { ADD_FAILURE() << "called after the end"; });
    Workers::shutDown();

    EXPECT_TRUE(isWorkDone);
    EXPECT_EQ(held->referenceCount(), 1);
    runFrame();
}

}  // namespace
}  // namespace test
