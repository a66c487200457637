/*
 * Checks the page circles of PageViewExtended and the lock of ScrollViewExtended by touch. The
 * circles are the buttons found in the tree, so their brightness and size tell which page is
 * current.
 */
#include "support/engine_test.h"
#include "ui/page_view_extended.h"
#include "ui/scroll_view_extended.h"

namespace test {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;

namespace {

class ExtendedViewsTest : public EngineTest {
protected:
    ExtendedViewsTest() : EngineTest(kUprightPhone) {}

    static PageViewExtended* showPages(int count) {
        PageViewExtended* view = scene().addChild(PageViewExtended::create());
        view->setContentSize({640, 1136});
        for (int i = 0; i < count; ++i) {
            view->addPage(Layout::create(view->contentSize()));
        }
        return view;
    }

    static std::vector<bool> brightCircles() {
        std::vector<bool> bright;
        for (const Button* circle : findAll<Button>()) {
            bright.push_back(circle->isBright());
        }
        return bright;
    }

    static float diameterOf(int circle) { return findAll<Button>().at(circle)->scaledSize().width; }
};

TEST_F(ExtendedViewsTest, TheCircleOfTheCurrentPageIsBrightAndLarger) {
    showPages(4);
    EXPECT_THAT(brightCircles(), ElementsAre(true, false, false, false));
    // Circles lie 1.4 diameters apart, so an outer one of four is 1.5 × 56.8 × 1.4 = 119.28 from
    // the middle at 320. The diameter is a twentieth of the view's height, 1136.
    EXPECT_THAT(find<Button>()->worldBox().center(), IsNear({320 + 1.5 * 56.8 * 1.4, 113.6}));

    for (int turn = 0; turn < 2; ++turn) {
        drag({600, 600}, {100, 600});
    }
    advance(0.5);
    screenshot("page-indicators");
    EXPECT_THAT(brightCircles(), ElementsAre(false, false, true, false));
    EXPECT_NEAR(diameterOf(0), 56.8, 0.01);
    EXPECT_NEAR(diameterOf(1), 56.8, 0.01);
    EXPECT_NEAR(diameterOf(2), 56.8 * 1.2, 0.01);
}

TEST_F(ExtendedViewsTest, ManyCirclesShrinkToFitAndFollowTheViewsSize) {
    PageViewExtended* view = showPages(20);
    // Twenty circles at that spacing must fit in nine tenths of the width: 576 / (20 × 1.4) =
    // 20.57. Circle 1 is measured because circle 0, the current one, is larger.
    EXPECT_NEAR(diameterOf(1), 576.0 / 28, 0.01);

    view->setCirclesPositionPercentY(50);
    view->setContentSize({700, 200});
    // Now the height sets the limit: 200 / 20 = 10, less than the 630 / 28 = 22.5 that the width
    // would allow.
    EXPECT_NEAR(diameterOf(1), 10, 0.01);
    EXPECT_THAT(find<Button>()->parent()->worldBox().center(), IsNear({350, 100}));
}

TEST_F(ExtendedViewsTest, ANewColourIsOnlyForLaterCircles) {
    PageViewExtended* view = showPages(1);
    view->setCirclesColor({1, 2, 3});
    view->addPage(Layout::create());
    EXPECT_EQ(findAll<Button>()[0]->color(), kWhite);
    EXPECT_EQ(findAll<Button>()[1]->color(), (Color3B{1, 2, 3}));
}

TEST_F(ExtendedViewsTest, ALockedScrollViewStopsAndIgnoresDrags) {
    ScrollViewExtended* view = scene().addChild(ScrollViewExtended::create());
    view->setContentSize({400, 400});
    view->setInnerSize({400, 20'000});
    // Leaves the view in motion, so that the lock has something to stop.
    fling({200, 50}, {200, 350});

    view->setScrollingEnabled(false);
    // Read right after locking and compared a second after unlocking, so neither the old motion
    // nor the drag in between may have an effect later.
    const float lockedAt = view->innerContainer().y();
    drag({200, 50}, {200, 350});
    view->setScrollingEnabled(true);
    advance(1);
    EXPECT_EQ(view->innerContainer().y(), lockedAt);

    drag({200, 50}, {200, 350});
    EXPECT_GT(view->innerContainer().y(), lockedAt + 200);
}

}  // namespace
}  // namespace test
