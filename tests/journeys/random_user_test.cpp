// A random user against a server that misbehaves. VELUNAR_RANDOM_SEED and VELUNAR_RANDOM_STEPS choose the
// run. The seed decides every choice but not the timing of the threads, so a rare failure may need several
// runs to show again.

#include "journeys/random_user.h"

#include <array>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "account/login_scene.h"
#include "core/scene_manager.h"
#include "engine/base/log.h"
#include "engine/base/ui_thread.h"
#include "engine/media/video_player.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "journeys/saboteur.h"
#include "player/autonext_card.h"
#include "player/phrase_list.h"
#include "support/fake_media.h"
#include "ui/baloon.h"
#include "ui/base_popup.h"
#include "ui/sheet_popup.h"
#include "ui/sliding_scene.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr std::array kSessionLengths{30U, 60U, 120U, 250U, 500U};  // steps

/// Each session has one of these. Delays alone bring out the races, and nonsense alone reaches the most
/// screens.
constexpr auto kMoods = std::to_array<Saboteur::Mood>({
    {0.02},
    {0.1},
    {0.25},
    {0.5},
    {0.5, Saboteur::Fault::Delay},
    {0.3, Saboteur::Fault::Garble},
    {0.7, Saboteur::Fault::Garble},
});

// The chances in one step.
constexpr double kChanceOfDrawing = 0.02;
constexpr double kChanceOfPatience = 0.75;
constexpr double kChanceOfOutage = 0.003;
constexpr double kChanceOfRecovery = 0.1;

unsigned numberFromEnvironment(const char* name, unsigned fallback) {
    const char* const text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

template <typename... Kinds>
bool isAnyOf(const Node* node) {
    return (dynamic_cast<const Kinds*>(node) || ...);
}

std::string classOf(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name.get();
    return qualified.substr(qualified.rfind(':') + 1);
}

/// A run is a row of sessions. Each starts at the login screen, and must find its way back there.
class RandomUserTest : public JourneyTest {
protected:
    /// `beforeStep` is the case's own mischief.
    void run(unsigned defaultSteps, const std::function<void()>& beforeStep) {
        const unsigned steps = numberFromEnvironment("VELUNAR_RANDOM_STEPS", defaultSteps);
        // As if the last promotion were long ago, so that the catalogue opens one.
        Settings::getInstance()->setInt("cross_promo_showed_time", 1);
        launch();
        passSlides();
        const int nodesAtLogin = Node::liveCount();

        unsigned taken = 0;
        while (taken < steps && !HasFailure()) {
            saboteur_.setMood(dice.oneOf(kMoods));
            for (const unsigned end = std::min(taken + dice.oneOf(kSessionLengths), steps); taken < end;
                 ++taken) {
                beforeStep();
                step();
            }
            endSession();
            EXPECT_EQ(Node::liveCount(), nodesAtLogin) << "after step " << taken;
        }

        std::printf("Seed %u, %u steps. The steps in which each view was shown:\n", seed_, taken);
        for (const auto& [view, count] : stepsByView_) {
            std::printf("%8d %s\n", count, view.c_str());
        }
    }

private:
    void step() {
        user_.step();
        saboteur_.countStep();
        if (dice.chance(kChanceOfOutage)) {
            saboteur_.setOutage(true);
        } else if (dice.chance(kChanceOfRecovery)) {
            saboteur_.setOutage(false);
        }
        if (dice.chance(kChanceOfPatience)) {
            waitForReplies();
        }
        if (dice.chance(kChanceOfDrawing)) {
            Stage::get().draw();
        }
        for (const Node* const node : shownNodes()) {
            if (isAnyOf<Screen, IBaloon, ZudedeVuvorodBasePopup, PhraseList, AutonextCard>(node)) {
                ++stepsByView_[classOf(*node)];
            }
        }
    }

    void waitForReplies() {
        runUntil([this] { return isIdle() || saboteur_.isDelaying(); });
    }

    /// By keys and touches alone, which shows that no input has been left locked.
    void endSession() {
        logLine("user: has had enough");
        saboteur_.behave();
        user_.comeToRest();
        settle();
        closeAllButTheFirstScreen();
        if (find<LoginScene>()) {
            signIn();
            closeAllButTheFirstScreen();
        }
        signOut();
        ASSERT_TRUE(find<LoginScene>()) << PrintToString(shownTexts());
    }

    void closeAllButTheFirstScreen() {
        constexpr int kMostAttempts = 40;
        for (int attempts = 0; !isOnlyTheFirstScreenShown(); ++attempts) {
            ASSERT_LT(attempts, kMostAttempts) << "no way back from " << PrintToString(shownTexts());
            closeFrontView();
        }
    }

    bool isOnlyTheFirstScreenShown() {
        return SceneManager::getScenesStackSize() == 1 && !desktop.dialogs().current() &&
               std::ranges::none_of(shownNodes(), isAnyOf<IBaloon, ZudedeVuvorodBasePopup, SlidingScene>);
    }

    /// The back key closes no balloon in the player, nor on the first screen.
    void closeFrontView() {
        goBack();
        if (find<IBaloon>() && !desktop.dialogs().current()) {
            const Node* const cross = find<SheetPopup>() ? findIcon("cross_thin.png") : findPicture("X.png");
            tap(cross ? cross->worldBox().center() : visibleSize().at({0.01, dice.between(0.2, 0.8)}));
            settle();
        }
    }

    const unsigned seed_ = numberFromEnvironment("VELUNAR_RANDOM_SEED", 1);
    std::map<std::string, int> stepsByView_;

protected:
    Dice dice{seed_};

private:
    RandomUser user_{*this, dice.seed()};
    Saboteur saboteur_{site, dice.seed()};
};

// Streams that follow the test's clock let the user get to the end of a film in a few steps.
TEST_F(RandomUserTest, BreaksNothingWhileStreamsStallAndBreakOff) {
    FakeMedia media;
    run(1200, [&] {
        media.script = {.duration = dice.oneOf(std::array{3.0, 30.0, 30.0, 75.0, 75.0}),
                        .starts = dice.chance(0.95),
                        .breaksOffAt = dice.chance(0.15) ? std::optional(dice.between(0, 20)) : std::nullopt,
                        .tellsDuration = dice.chance(0.95)};
    });
    EXPECT_THAT(media.streams, Each(Pointee(Property("isPlaying", &FakeStream::isPlaying, false))));
}

TEST_F(RandomUserTest, BreaksNothingWhileVideosAreReallyDecoded) {
    run(400, [] { UiThread::waitForTask(std::chrono::milliseconds(find<VideoPlayer>() ? 20 : 0)); });
}

}  // namespace
}  // namespace test
