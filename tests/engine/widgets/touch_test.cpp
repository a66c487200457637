/*
 * Checks which widgets receive a touch, and when a press turns into a scroll. Touch areas append
 * their name and outcome to a shared event list, while simulated taps, drags, flings and wheel
 * turns go through the stage. A test then compares the order of events and the position of a
 * list's inner container. That container sits at y = -600 when a 400-point list shows the top of
 * 1000 points, and rises towards 0 as the list scrolls down.
 */
#include "engine/scene/touch_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine_test.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public EngineTest {
protected:
    /// An area that writes down how the touches on it end.
    Layout* addArea(Node& parent, const std::string& name, const Rect& rect, int z = 0) {
        Layout* area = parent.addChild(Layout::create(rect.size), z);
        area->setPosition(rect.origin);
        area->setTouchEnabled(true);
        area->addTouchEventListener([this, name](Widget*, TouchPhase phase) {
            // Beginnings and moves are left out, so a touch adds one entry per area that it
            // finishes on.
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                events.push_back(name + (phase == TouchPhase::Ended ? " ended" : " cancelled"));
            }
        });
        return area;
    }

    /// 400 points square at the origin, showing the top of 1000 points.
    static ScrollView* addList(Node& parent) {
        ScrollView* list = parent.addChild(ScrollView::create(Axis::Vertical, {400, 400}));
        list->setInnerSize({400, 1000});
        return list;
    }

    std::vector<std::string> eventsOfTap(Vec2 point) {
        // Events from earlier gestures are dropped, so the result belongs to this tap alone.
        events.clear();
        tap(point);
        return events;
    }

    std::vector<std::string> events;
};

TEST_F(TouchTest, GoesFrontToBackUntilItIsSwallowed) {
    Layout* parent = addArea(scene(), "parent", {{}, {100, 100}});
    addArea(*parent, "behind", {{}, {200, 100}}, -1);
    Layout* front = addArea(*parent, "front", {{}, {100, 100}});
    EXPECT_THAT(eventsOfTap({50, 50}), ElementsAre("front ended"));
    // The point lies outside the parent's 100 points, but a plain layout does not clip its child,
    // so the child is still hit.
    EXPECT_THAT(eventsOfTap({150, 50}), ElementsAre("behind ended"));

    front->setSwallowsTouches(false);
    // The parent comes after its front child and swallows the touch, before the child with z = -1
    // gets a turn.
    EXPECT_THAT(eventsOfTap({50, 50}), ElementsAre("front ended", "parent ended"));
}

TEST_F(TouchTest, PassesWhatIsHiddenDisabledOffStageOrClippedAway) {
    // Whatever is added after this area lies in front of it and would take the tap if it were not
    // passed over.
    addArea(scene(), "back", {{}, {500, 500}});
    addArea(scene(), "hidden", {{}, {500, 500}})->setVisible(false);
    addArea(scene(), "disabled", {{}, {500, 500}})->setEnabled(false);
    addArea(scene(), "off stage", {{}, {500, 500}})->exit();
    addArea(scene(), "flat", {{}, {500, 500}})->setScale(0);
    // The child reaches x = 500 but its list ends at 400, so at 450 it is clipped away.
    addArea(*addList(scene()), "clipped", {{}, {500, 2000}});
    scene().addChild(Layout::create({500, 500}));
    EXPECT_THAT(eventsOfTap({450, 450}), ElementsAre("back ended"));
}

TEST_F(TouchTest, AReleaseOutsideCancelsUnlessTheAreaIsEnlarged) {
    Layout* area = addArea(scene(), "area", {{100, 100}, {100, 100}});
    drag({150, 150}, {240, 150});
    // Doubled, the area is 200 wide and takes in x = 240, which lies 40 beyond its normal edge.
    area->setTouchAreaScale(2);
    drag({150, 150}, {240, 150});
    EXPECT_THAT(events, ElementsAre("area cancelled", "area ended"));
}

TEST_F(TouchTest, AHandlerMayRemoveItsWidgetAndWhatWasRemovedHearsNoTap) {
    Layout* parent = addArea(scene(), "parent", {{}, {100, 100}});
    const WeakPtr<Layout> weak = parent;
    Button* button = parent->addChild(Button::createArea({400, 400}));
    button->setSwallowsTouches(false);
    // Replacing the handler from within would destroy the running closure, and `note` with it,
    // unless the caller keeps it alive. The 100 characters are too long for the usual in-place
    // string storage, so `note` refers to heap memory that would be gone by the last statement.
    button->onTap([&, note = std::string(100, 'x')] {
        button->onTap([] {});
        parent->removeFromParent();
        events.push_back(note.substr(0, 1));
    });
    EXPECT_THAT(eventsOfTap({50, 50}), ElementsAre("x", "parent cancelled"));
    EXPECT_FALSE(weak);
}

TEST_F(TouchTest, ADragOnAChildScrollsTheListAndCancelsThePress) {
    addArea(scene(), "screen", {{}, {500, 500}});
    ScrollView* list = addList(scene());
    Layout* row = addArea(*list, "row", {{}, {400, 1000}});
    EXPECT_EQ(list->innerContainer().y(), -600);

    // Moving 5 points is still a tap, so the row hears an ending and the list stays put.
    drag({200, 100}, {200, 105});
    EXPECT_EQ(list->innerContainer().y(), -600);
    drag({200, 100}, {200, 300});
    EXPECT_NEAR(list->innerContainer().y(), -400, 0.1);

    // The list no longer learns of touches on the row, so the same drag ends as a press on the
    // row.
    row->setPassesTouchesUp(false);
    drag({200, 100}, {200, 300});
    EXPECT_NEAR(list->innerContainer().y(), -400, 1);
    EXPECT_THAT(events, ElementsAre("row ended", "row cancelled", "row ended"));
}

TEST_F(TouchTest, AListInAPageScrollsOneWayAndThePagesTheOther) {
    PageView* pages = scene().addChild(PageView::create());
    pages->setContentSize({400, 400});
    pages->setScrollThreshold(100);
    Layout* first = Layout::create({400, 400});
    ScrollView* list = addList(*first);
    pages->addPage(first);
    pages->addPage(Layout::create({400, 400}));

    // The drag goes 120 sideways but 200 up, so the list takes it, although 120 would be enough to
    // turn the page.
    drag({300, 100}, {180, 300});
    EXPECT_NEAR(list->innerContainer().y(), -400, 0.1);
    // Now it is 80 sideways and 30 up: the pages follow, but 80 is below the threshold of 100 and
    // they slide back.
    drag({300, 100}, {220, 130});
    advance(1);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    EXPECT_EQ(first->x(), 0);

    // The second turn pulls beyond the last page, which must stay where it is.
    for (int turn = 0; turn < 2; ++turn) {
        drag({300, 100}, {100, 130});
        advance(1);
        EXPECT_EQ(pages->currentPageIndex(), 1);
        EXPECT_EQ(first->x(), -400);
    }
    EXPECT_NEAR(list->innerContainer().y(), -400, 1);
}

TEST_F(TouchTest, AFlingCoastsAndATouchCatchesItWithoutPressing) {
    ScrollView* list = addList(scene());
    addArea(*list, "row", {{}, {400, 1000}});
    fling({200, 100}, {200, 200});
    advance(0.1);
    // The finger itself brings the list from -600 to -500; the rest is coasting.
    EXPECT_GT(list->innerContainer().y(), -450);

    // A touch on a moving list stops it, so the row's press is cancelled instead of counting as a
    // tap. No frames drawn afterwards means that nothing moves any more.
    EXPECT_THAT(eventsOfTap({200, 200}), ElementsAre("row cancelled"));
    EXPECT_EQ(framesDrawnIn(1), 0);
}

TEST_F(TouchTest, AListStopsAtItsEndsOrBouncesBack) {
    ScrollView* list = addList(scene());
    drag({200, 300}, {200, 100});
    EXPECT_EQ(list->innerContainer().y(), -600);

    list->setBounceEnabled(true);
    drag({200, 300}, {200, 100});
    // With bouncing, the list follows the finger more than 50 points past its end, then returns
    // within a second.
    EXPECT_LT(list->innerContainer().y(), -650);
    advance(1);
    EXPECT_EQ(list->innerContainer().y(), -600);
}

TEST_F(TouchTest, AListKeepsItsTopWhenResizedAndHonoursAHeightLimit) {
    ScrollView* list = addList(scene());
    int scrollEvents = 0;
    list->addEventListener([&](ScrollView*, ScrollView::Event) { ++scrollEvents; });
    // A width of 0 is raised to the 400 of the view. Keeping the top in place puts the container
    // at 400 - 2000 = -1600.
    list->setInnerSize({0, 2000});
    EXPECT_EQ(list->innerContainer().worldBox(), (Rect{{0, -1600}, {400, 2000}}));

    list->setContentHeightLimit(500);
    list->jumpToBottom();
    EXPECT_EQ(scrollEvents, 0);
    drag({200, 390}, {200, 10});
    // The limit lets just 500 points scroll, so the top is at 400 - 500 = -100 and the drag of 380
    // stops there.
    EXPECT_EQ(list->innerContainer().y(), -100);
    EXPECT_GT(scrollEvents, 0);

    list->setInnerSize({});
    EXPECT_EQ(list->innerContainer().worldBox(), list->worldBox());
}

TEST_F(TouchTest, TheWheelScrollsTheListUnderItButNotThroughACover) {
    ScrollView* list = addList(scene());
    addArea(*list, "row", {{}, {400, 1000}});
    addArea(scene(), "cover", {{}, {100, 400}});
    TouchDispatcher::get().wheel({50, 200}, {0, -1});
    advance(1);
    EXPECT_EQ(list->innerContainer().y(), -600);

    // The large step runs into the end of the list at 0. A wheel turn is no touch, so the row
    // hears nothing.
    TouchDispatcher::get().wheel({200, 200}, {0, -100});
    advance(1);
    EXPECT_NEAR(list->innerContainer().y(), 0, 0.01);
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace test
