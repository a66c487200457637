/*
 * Checks the stack of screens behind SceneManager's static calls, the popups and bottom screens
 * shown above it, and the two locks on input. The fixture loads Main first, so each test starts
 * with a stack of one. Tests change the stack by calls or the back key, let time pass, and then
 * look at which screen is shown and which taps arrive.
 */
#include "core/scene_manager.h"

#include "engine/actions/actions.h"
#include "engine/widgets/layout.h"
#include "support/app_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

class SceneManagerTest : public test::AppTest {
public:
    SceneManagerTest() { SceneManager::loadScene(SceneType::Main); }

    // The layout holds `taps` by reference, so the variable must be alive whenever the layout is
    // tapped.
    static Layout* createTapCounter(int& taps) {
        Layout* const counter = Layout::create(kAnySize);
        counter->onTap([&taps] { ++taps; });
        return counter;
    }

    static constexpr Size kAnySize{100, 100};
    // No screen can be built for this value, which is how a test provokes a failed creation.
    static constexpr SceneType kUnknownType{99};
};

TEST_F(SceneManagerTest, ACoveredScreenRestsUntilTheBackKeyUncoversIt) {
    Screen* const covered = SceneManager::getCurrLayer();
    // A move of one second that stands still under cover: after two seconds there x is 0, and one
    // second after uncovering it is 60.
    covered->runAction(act::moveTo(1, {60, 0}));
    SceneManager::pushScene(SceneType::Player);
    // Held weakly, so that the test can see the back key destroy the screen.
    const WeakPtr<Screen> pushed = SceneManager::getCurrLayer();
    advance(2);
    EXPECT_THAT(findAll<Screen>(), ElementsAre(pushed.get()));
    EXPECT_EQ(covered->x(), 0);

    pressBack();
    advance(1);
    EXPECT_FALSE(pushed);
    EXPECT_THAT(findAll<Screen>(), ElementsAre(covered));
    EXPECT_EQ(covered->x(), 60);

    // With one screen left, the back key turns to the host instead of emptying the stack.
    pressBack();
    EXPECT_THAT(host.callsTo("showHomescreen"), SizeIs(1));
}

TEST_F(SceneManagerTest, ReplacingTheTopLeavesTheScreenBelowHidden) {
    SceneManager::pushScene(SceneType::AboutFilm);
    SceneManager::replacePushedScene(SceneType::AboutSerial);
    EXPECT_THAT(findAll<Screen>(), SizeIs(1));
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutSerial);

    pressBack();
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
}

TEST_F(SceneManagerTest, PoppingTakesTheTopAndThenAllAboveTheKeptOnes) {
    // Each pop starts from four screens. A negative count, or 9, which exceeds the stack, takes
    // just the top and leaves 3; 1 and 0 keep that many from the bottom.
    const std::pair<int, int> keptAndLeft[] = {{-1, 3}, {-2, 3}, {9, 3}, {1, 1}, {0, 0}};
    for (const auto& [keep, left] : keptAndLeft) {
        while (SceneManager::getScenesStackSize() < 4) {
            SceneManager::pushScene(SceneType::About);
        }
        SceneManager::popScene(keep);
        EXPECT_EQ(SceneManager::getScenesStackSize(), left) << keep;
    }
}

TEST_F(SceneManagerTest, AnEmptyStackIgnoresEverythingButANewScreen) {
    SceneManager::popScene();
    host.pressBack();
    SceneManager::popScene();
    SceneManager::replacePushedScene(SceneType::About);
    SceneManager::appWentToBackground();
    SceneManager::appReturnedToForeground();

    EXPECT_EQ(SceneManager::getCurrLayer(), nullptr);
    EXPECT_THAT(host.callsTo("showHomescreen"), IsEmpty());
}

TEST_F(SceneManagerTest, AScreenThatCannotBeBuiltLeavesAWorkingOneOnTop) {
    SceneManager::pushScene(SceneType::About);
    SceneManager::pushScene(kUnknownType);
    SceneManager::showSceneFromBottom(kUnknownType);
    EXPECT_EQ(shownBlankScreen(), SceneType::About);

    // Replacing removes About before the new screen fails, so Main comes up from below.
    SceneManager::replacePushedScene(kUnknownType);
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
}

TEST_F(SceneManagerTest, LoadingReplacesTheStackLiftsTheLocksAndSparesWhatIsAbove) {
    int screenTaps = 0;
    SceneManager::pushScene(SceneType::About);
    const RefPtr<Node> popup = Node::create();
    SceneManager::showPopup(popup);
    SceneManager::showSceneFromBottom(SceneType::Search);
    SceneManager::setContentEnable(false);
    SceneManager::setAllEnable(false);

    SceneManager::loadScene(SceneType::Login);
    // The tap counts although both locks were set above, so loading has lifted them.
    tap(SceneManager::getCurrLayer()->addChild(createTapCounter(screenTaps)));

    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
    EXPECT_EQ(screenTaps, 1);
    EXPECT_EQ(shownBlankScreen(), SceneType::Search);
    EXPECT_TRUE(popup->isShown());
}

TEST_F(SceneManagerTest, OneLockGuardsTheScreensAndTheOtherThePopupsToo) {
    int screenTaps = 0;
    int popupTaps = 0;
    Node* const onScreen = SceneManager::getCurrLayer()->addChild(createTapCounter(screenTaps));
    Node* const popup = createTapCounter(popupTaps);
    // Moves the popup beside the other counter, so that a tap on one cannot land on the other.
    popup->setX(kAnySize.width);
    SceneManager::showPopup(popup);

    SceneManager::setContentEnable(false);
    tap(onScreen);
    tap(popup);
    // Lifted before the second lock is set, so that the second has to stop both taps by itself.
    SceneManager::setContentEnable(true);
    SceneManager::setAllEnable(false);
    tap(onScreen);
    tap(popup);

    EXPECT_EQ(screenTaps, 0);
    EXPECT_EQ(popupTaps, 1);
}

}  // namespace
}  // namespace velunar
