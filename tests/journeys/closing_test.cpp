/*
 * Closes the window while the server withholds some replies, and checks which marks still reach it
 * and what the log says of the rest. Silence blocks the chosen requests inside the server's hook
 * until its destructor frees them. Each test keeps one alive across closeWindow, so those replies
 * stay away during the whole close.
 */
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "journeys/journey_test.h"

namespace test {
namespace {
using namespace engine;
using namespace testing;

/// Keeps back the replies to the requests whose path holds `pathPart` for as long as it lives.
class Silence {
public:
    Silence(sample_server::Server& site, std::string pathPart)
        : site_(site), state_(std::make_shared<State>()) {
        // The hook owns a share of the state, because a blocked reply may still be using the mutex
        // after the Silence itself is gone.
        site_.setHook([state = state_, pathPart = std::move(pathPart)](const sample_server::Request& request,
                                                                       const auto& answer) {
            if (request.path.find(pathPart) != std::string::npos) {
                std::unique_lock lock(state->mutex);
                // The condition is looked at before waiting too, so a request that comes after the
                // end is not held.
                state->ended.wait(lock, [&] { return state->isOver; });
            }
            return answer();
        });
    }

    // A copy's destructor would end the silence while the other object still counts on it.
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

    ~Silence() {
        {
            const std::scoped_lock lock(state_->mutex);
            // Set under the mutex, so that a request between its look at the flag and its wait
            // cannot miss the wake-up.
            state_->isOver = true;
        }
        state_->ended.notify_all();
        site_.setHook({});
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        bool isOver = false;
    };

    sample_server::Server& site_;
    std::shared_ptr<State> state_;
};

constexpr char kGivenUp[] = "left unfinished at the end: marks of title ";

class ClosingJourney : public JourneyTest {
protected:
    ClosingJourney() {
        // Must come before launch, so that the application starts with a session and needs no
        // login screen.
        leaveSessionCookie();
        launch();
        choose(scrolledTo(findText("Night Train North")));
    }

    /// On its return the application asks for the time stamp of the dictionary, in the queue.
    void askForTheDictionaryAgain() {
        // Counted first, as the launch may already have asked; the wait is for one request more
        // than that.
        const std::size_t asked = site.requestsTo("get_dict_ts.php").size();
        minimizeWindow();
        restoreWindow();
        pollUntil([&] { return site.requestsTo("get_dict_ts.php").size() > asked; });
    }
};

TEST_F(ClosingJourney, ALikeTappedJustBeforeTheWindowClosesReachesTheServerPastASilentDictionary) {
    const Silence dictionary(site, "get_dict_ts.php");
    askForTheDictionaryAgain();
    tap(findIcon("like_icon_off.png"));
    EXPECT_TRUE(findIcon("like_icon_on.png"));

    closeWindow();
    EXPECT_THAT(site.requestsTo("toggleLike"), SizeIs(1));
    EXPECT_THAT(logText(), Not(HasSubstr(kGivenUp)));
}

TEST_F(ClosingJourney, MarksThatTheServerLeavesUnansweredAtTheCloseAreNamedInTheLog) {
    const Silence marks(site, "toggleWatched");
    tap(findText("НЕ ПРОСМОТРЕН"));
    // The label has changed with the first tap, without waiting for the server. This second mark
    // queues up behind the first, whose reply is held.
    tap(findText("ПРОСМОТРЕН"));
    // Closing before the first mark has reached the server could change the counts in the log
    // line, one sent and one not sent.
    pollUntil([&] { return !site.requestsTo("toggleWatched").empty(); });

    const auto start = std::chrono::steady_clock::now();
    closeWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(logText(),
                ContainsRegex(std::string(kGivenUp) + "[0-9]+ \\(1 sent without a reply, 1 not sent\\)"));
    EXPECT_THAT(site.requestsTo("toggleWatched"), SizeIs(1));
}

}  // namespace
}  // namespace test
