/*
 * Checks the helpers that need a running engine: the tablet test, the drawn slice, operations on a
 * whole tree of nodes, and files in the data directory. The fixture starts with a tablet's screen,
 * and results are read from pixels, node state and directory listings.
 */
#include "core/utils.h"

#include "core/screen_metrics.h"
#include "engine/actions/actions.h"
#include "engine/bridge/platform.h"
#include "engine/scene/draw_node.h"
#include "support/engine_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

class UtilsTest : public test::EngineTest {
public:
    UtilsTest() : EngineTest(test::kTablet) {}
};

TEST_F(UtilsTest, ATabletIsMoreThanFourInchesAcross) {
    EXPECT_TRUE(ScreenSizeManager::isTablet());
    // At 200 dots per inch four inches take 800 pixels, which this screen does not exceed.
    setDeviceInfo({.dpi = 200});
    EXPECT_FALSE(ScreenSizeManager::isTablet());
}

TEST_F(UtilsTest, ASliceCoversItsDegreesCounterclockwise) {
    scene().addChild(Utils::createDrawNode(90, 100, kWhite))->setPosition({200, 200});

    EXPECT_THAT(pixelAt({250, 250}), test::IsColor(kWhite));
    // Two points lie in neighbouring quarters; the third is in the right quarter but about 113
    // from the centre, beyond the radius of 100.
    for (const Vec2 outside : {Vec2{150, 250}, Vec2{250, 150}, Vec2{280, 280}}) {
        EXPECT_THAT(pixelAt(outside), test::IsColor(kBlack)) << outside;
    }
}

TEST_F(UtilsTest, RecursiveOperationsReachAGrandchild) {
    constexpr int kTag = 7;
    Node* const root = scene().addChild(Node::create());
    Node* const grandchild = root->addChild(Node::create())->addChild(Node::create());
    Utils::setOpacityRecursive(root, 40);
    EXPECT_EQ(grandchild->opacity(), 40);

    // Each node moves 100 in two seconds. The paused second adds nothing, the next brings 50, and
    // after the stop the last adds nothing. The fade is stopped by its tag before it can run, so
    // the opacity stays 40.
    Utils::runActionRecursive(root, act::moveBy(2, {100, 0}));
    grandchild->runAction(act::fadeIn(1), kTag);
    Utils::pauseAllRecursive(root);
    advance(1);
    Utils::resumeAllRecursive(root);
    Utils::stopAllActionsInParentAndChildrensRecursiveByTag(root, kTag);
    advance(1);
    Utils::stopAllActionsInParentAndChildrensRecursive(root);
    advance(1);

    EXPECT_NEAR(root->x(), 50, 0.1);
    EXPECT_NEAR(grandchild->x(), 50, 0.1);
    EXPECT_EQ(grandchild->opacity(), 40);
}

TEST_F(UtilsTest, ASavedFileIsListedInItsDirectory) {
    EXPECT_TRUE(Utils::saveData("text", dataPath("note")));
    // A missing directory is not created, so saving fails.
    EXPECT_FALSE(Utils::saveData("text", dataPath("missing/note")));

    EXPECT_THAT(Utils::filesInDirectory(dataPath("")), UnorderedElementsAre(".", "..", "note"));
    EXPECT_THAT(Utils::filesInDirectory(dataPath("missing")), IsEmpty());
}

}  // namespace
}  // namespace velunar
