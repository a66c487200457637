/*
 * Checks how screens on the scene stack behave in use: what the back key does, what the top panel
 * offers, and how balloons, loaders, the no-connection notice and a sliding sheet come and go. A
 * test builds its stack with push(), acts by taps and key presses, and moves time on with
 * advance() so that closings can finish. Results are read from the stack size, from nodes found in
 * the tree and from the calls that the host and the server recorded.
 */
#include "ui/base_scene.h"

#include "engine/scene/stage.h"
#include "support/app_test.h"
#include "ui/center_baloon.h"
#include "ui/layout_unit.h"
#include "ui/loaders.h"
#include "ui/sliding_scene.h"

namespace test {
namespace {

using namespace engine;
using namespace velunar;
using testing::SizeIs;

constexpr char kBackIcon[] = "ZudedeVuvorodVelunar/nazad.png";
constexpr char kLiked[] = "ZudedeVuvorodVelunar/like_icon_on.png";
constexpr char kNotLiked[] = "ZudedeVuvorodVelunar/like_icon_off.png";

struct UnitCase {
    Device device;
    double unit;
};

class LayoutUnitTest : public EngineTest, public testing::WithParamInterface<UnitCase> {
protected:
    LayoutUnitTest() : EngineTest(GetParam().device) {}
};

TEST_P(LayoutUnitTest, FollowsTheKindAndTheShapeOfTheScreen) {
    // Measuring 100 units instead of one makes the tolerance bind the factor itself to 0.00001.
    EXPECT_NEAR(units(100), 100 * GetParam().unit, 0.001);
}

// On the phone, 1280 points wide, 100 units come to 100 × 1280 / 1096, about 116.8 points. The
// 1440 by 720 screen follows the same rule with its own width and then takes a further factor of
// 0.9.
INSTANTIATE_TEST_SUITE_P(Devices, LayoutUnitTest,
                         testing::Values(UnitCase{kPhone, 1280.0 / 1096}, UnitCase{kUprightPhone, 1.125},
                                         UnitCase{kTablet, 1.25 * 0.725},
                                         UnitCase{{"upright tablet", {768, 1024}, 160}, 0.725},
                                         UnitCase{{"wide", {1440, 720}, 320}, 1440.0 / 1096 * 0.9}));

class BaseSceneTest : public AppTest {
protected:
    static VelunarBaseScene& push() { return *pushScreen<VelunarBaseScene>(SceneType::About); }

    // Returns a weak pointer, so holding the result does not keep the balloon alive, and the
    // pointer turns false once the balloon is destroyed.
    static WeakPtr<IBaloon> openBaloon(Node& parent) {
        CenterBaloon* baloon = parent.addChild(CenterBaloon::create());
        baloon->setBackground(Layout::create());
        baloon->open({200, 100}, Layout::create());
        return baloon;
    }
};

TEST_F(BaseSceneTest, TheBackKeyLeavesAScreenButOnTheLastOneShowsTheHomeScreen) {
    push();
    push();
    pressBack();
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
    EXPECT_THAT(host.callsTo("showHomescreen"), SizeIs(0));

    // Both presses meet the last screen: each asks the host for the home screen, and the stack
    // stays at one.
    pressBack();
    pressBack();
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
    EXPECT_THAT(host.callsTo("showHomescreen"), SizeIs(2));
}

TEST_F(BaseSceneTest, BackClosesTheBalloonsNewestFirstBeforeItLeaves) {
    push();
    VelunarBaseScene& screen = push();
    const WeakPtr<IBaloon> older = openBaloon(screen);
    const WeakPtr<IBaloon> newer = openBaloon(screen);
    advance(1);

    // The second press falls 0.2 s into the closing of the newer balloon. If it were passed on,
    // the older one would be gone too by the check a second later.
    pressBack();
    advance(0.2);
    pressBack();  // still for the one that is closing
    advance(1);
    EXPECT_FALSE(newer);
    EXPECT_TRUE(older);

    pressBack();
    advance(1);
    EXPECT_FALSE(older);
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
    pressBack();
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
}

TEST_F(BaseSceneTest, ABalloonOnAHiddenScreenDoesNotTakeTheBackKey) {
    const WeakPtr<IBaloon> hidden = openBaloon(push());
    push();
    pressBack();
    advance(1);
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
    EXPECT_TRUE(hidden);
}

TEST_F(BaseSceneTest, TheTopPanelSearchesAndGoesBack) {
    push();
    int searches = 0;
    push().createTopPanelWithBackActionAndLikeAndSearch("Название", 7, true, [&] { ++searches; });
    screenshot("top-panel");
    EXPECT_NE(findPicture(kLiked), nullptr);

    tap(findPicture("ZudedeVuvorodVelunar/lupa.png"));
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(shownBlankScreen(), SceneType::Search);
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);

    tap(findPicture(kBackIcon));
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
}

TEST_F(BaseSceneTest, TheHeartFlipsAtOnceAndStaysSoWhenTheServerFails) {
    signIn();
    push().createTopPanelWithBackActionAndLike("Название", 731, false);
    tap(findPicture(kNotLiked));
    // Looked for before finishRequests(), so the new picture cannot be owed to an answer from the
    // server.
    EXPECT_NE(findPicture(kLiked), nullptr);
    finishRequests();

    // This tap needs the liked picture to be there still, which shows that the finished request
    // did not turn the heart back.
    tap(findPicture(kLiked));
    finishRequests();
    EXPECT_NE(findPicture(kNotLiked), nullptr);
    const auto requests = server.requestsTo("toggleLike");
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].parameter("movie_id"), "731");
}

TEST_F(BaseSceneTest, ThereIsOneLoaderAtMost) {
    VelunarBaseScene& screen = push();
    screen.showLoader();
    screen.showLoader();
    ASSERT_THAT(findAll<ZudedeVuvorodLoader>(), SizeIs(1));
    EXPECT_THAT(find<ZudedeVuvorodLoader>()->worldBox().center(), IsNear(visibleSize().center()));

    screen.removeLoader();
    screen.removeLoader();
    EXPECT_EQ(find<ZudedeVuvorodLoader>(), nullptr);
}

TEST_F(BaseSceneTest, RetryTakesTheNoConnectionNoticeAway) {
    VelunarBaseScene& screen = push();
    screen.createTopPanelWithBackAction("Название");
    int retries = 0;
    // Shown twice: a single tap on retry must run one callback and leave no second notice behind.
    screen.showNoConnection([&] { ++retries; });
    screen.showNoConnection([&] { ++retries; });
    screenshot("no-connection");

    const Node* retry = findPicture("ZudedeVuvorodVelunar/reconnect.png");
    const float middle = screen.sizeBelowTopPanel().height / 2;
    EXPECT_GT(findText("Нет сети")->worldBox().bottom(), middle);
    EXPECT_LT(retry->worldBox().center().y, middle);
    tap(retry);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(findName("disconnect_layout"), nullptr);
}

class Sheet : public SlidingScene {
public:
    bool init() override { return initWithTitle("Словарь"); }
    void onClose() override { ++closings; }

    int closings = 0;
};

TEST_F(BaseSceneTest, ASlidingScreenKeepsTouchesAndTheBackKeyUntilItCloses) {
    push();
    push().createTopPanelWithBackAction("Название");
    // Taken while the screen is uncovered; the later tap lands on this spot with the sheet lying
    // over it.
    const Node* backIcon = findPicture(kBackIcon);
    useScreen<Sheet>(SceneType::Dictionary);
    SceneManager::showSceneFromBottom(SceneType::Dictionary);
    // A strong reference, because closings and parent() are read after the sheet has left the
    // tree.
    const RefPtr<Sheet> sheet = find<Sheet>();
    EXPECT_EQ(sheet->worldBox().top(), 0);
    advance(1);
    EXPECT_EQ(sheet->y(), 0);
    screenshot("sliding-screen");

    // Three inputs in a row must add up to a single closing and leave both screens beneath on the
    // stack.
    tap(backIcon);
    pressBack();
    tap(findPicture("ZudedeVuvorodVelunar/search_cross.png"));
    advance(1);
    EXPECT_EQ(sheet->closings, 1);
    EXPECT_EQ(sheet->parent(), nullptr);
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);

    pressBack();
    EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
}

TEST_F(BaseSceneTest, TheCrossClosesASlidingScreen) {
    useScreen<Sheet>(SceneType::Dictionary);
    SceneManager::showSceneFromBottom(SceneType::Dictionary);
    advance(1);
    // No back press comes first here, so the cross alone has to do the closing.
    tap(findPicture("ZudedeVuvorodVelunar/search_cross.png"));
    advance(1);
    EXPECT_EQ(find<Sheet>(), nullptr);
}

}  // namespace
}  // namespace test
