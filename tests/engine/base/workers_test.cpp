#include "engine/base/workers.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <thread>

#include <pthread.h>

#include "engine/base/ref.h"
#include "engine/graphics/image.h"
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

/// A decoder that gives up on a picture tells SDL why, and SDL keeps the text in storage of the thread's own.
/// Left behind by a worker that ends, it is what LeakSanitizer reports when the program exits.
TEST_F(WorkersTest, OneThatAPictureDefeatsLeavesNothingOfItsThreadBehind) {
    // A frame header of 16 by 16 pixels, which passes every check that comes before the decoder, and no more.
    const std::string looksLikeAJpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x02\x03\x04", 16);
    bool isDecoded = true;
    Workers::run([&] { isDecoded = Image::decode(looksLikeAJpeg).has_value(); });
    finishWork();
    EXPECT_FALSE(isDecoded);
}

}  // namespace
}  // namespace test
