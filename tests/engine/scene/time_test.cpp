/*
 * Checks how actions and scheduled callbacks advance with simulated time. The tests attach them to
 * a sprite inside a parent node, step the clock with advance() and compare positions and a shared
 * call counter with values worked out from the durations. The parent lets a test pause, remove or
 * move a whole subtree.
 */
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace test {
namespace {
using namespace engine;

class TimeTest : public EngineTest {
protected:
    Action counting() {
        return act::call([this] { ++calls; });
    }

    // `node` is created through `parent`, so the two must stay declared in this order.
    RefPtr<Node> parent = scene().addChild(Node::create());
    RefPtr<Sprite> node = parent->addChild(Sprite::create());
    int calls = 0;
};

TEST_F(TimeTest, ASequenceCarriesLeftOverTimeAndEndsExactly) {
    // The delay and the move fill the first second, so at 0.5 s the move is 0.49 of 0.99 s along,
    // at x = 49. The group then runs from 1 s to 2 s: its scaling is past 3 at 1.3 s, and the jump
    // peaks at 1.5 s. The clock stops at exactly 2 s, where the end values must hold without
    // tolerance.
    node->runAction(
        act::sequence({act::delay(0.01), act::moveTo(0.99, {99, 0}),
                       act::together({act::scaleTo(0.5, 3, Ease::BackOut), act::fadeOut(1),
                                      act::rotateTo(1, 180, Ease::ExponentialOut), act::jump(1, 10)}),
                       counting()}));
    advance(0.5);
    EXPECT_NEAR(node->x(), 49, 0.01);
    advance(0.8);
    EXPECT_GT(node->scale().x, 3) << "it overshoots";
    advance(0.2);
    EXPECT_NEAR(node->y(), 10, 0.01);
    EXPECT_EQ(calls, 0);
    advance(0.5);
    EXPECT_EQ(std::tuple(node->position(), node->scale(), node->rotation(), node->opacity(), calls),
              std::tuple(Vec2(99, 0), Vec2(3, 3), 180, 0, 1));
}

TEST_F(TimeTest, OneActionServesSeveralNodesAndRepeatsWithoutDrift) {
    // In 10 s a step of 0.025 s fits 400 times. Parent and child each move 400, which adds up to
    // 800 in world space, and the counter gets 400 calls from each.
    const Action step = act::repeatForever(act::sequence({act::moveBy(0.025, {1, 0}), counting()}));
    parent->runAction(step);
    node->runAction(step);
    advance(10);
    EXPECT_NEAR(node->toWorld({}).x, 800, 0.1);
    EXPECT_EQ(calls, 800);
}

TEST_F(TimeTest, RepeatingWhatTakesNoTimeRunsOnceAFrame) {
    // Repeating a step of zero length until the frame's time is used up would not end.
    node->runAction(act::repeatForever(counting()));
    advance(3 * kFrame);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, AnAnimationShowsItsFramesInTurn) {
    node->runAction(act::repeatForever(act::animate({{.rect = {{}, {1, 1}}}, {.rect = {{}, {2, 2}}}}, 0.5)));
    for (const int width : {1, 2, 1}) {
        advance(0.25);
        EXPECT_EQ(node->width(), width);
        advance(0.25);
    }
}

TEST_F(TimeTest, ExitPausesASubtreeEnterResumesItAndRemovalEndsIt) {
    node->runAction(act::moveBy(2, {100, 0}));
    node->schedule("tick", 0.5, [this] { ++calls; });
    advance(0.5);
    parent->exit();
    // A second exit() or enter() must change nothing. The 5 s between them do not count either, so
    // the move has run 1 s of its 2 s.
    parent->exit();
    advance(5);
    parent->enter();
    parent->enter();
    advance(0.5);
    EXPECT_NEAR(node->x(), 50, 0.01);
    EXPECT_EQ(calls, 2);

    parent->removeFromParent();
    // The move and the tick ended with the removal. This action is started afterwards, so it waits
    // for the node's return and adds the third call.
    node->runAction(counting());
    advance(1);
    EXPECT_EQ(calls, 2) << "off stage, an action waits";
    scene().addChild(parent.get());
    advance(5);
    EXPECT_NEAR(node->x(), 50, 0.01);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, TagsAndKeysStopOnlyTheirOwn) {
    node->runAction(act::moveBy(1, {10, 0}), 7);
    node->runAction(act::moveBy(1, {0, 10}));
    node->schedule("tick", 0.1, [] { FAIL() << "it was replaced"; });
    node->schedule("tick", 1.0 / 30, [this] { ++calls; });
    node->stopActionsByTag(7);
    advance(1);
    // This leaves the schedule running: 30 ticks in each of the first two seconds make 60, and
    // unschedule() stops the third.
    node->stopAllActions();
    advance(1);
    node->unschedule("tick");
    advance(1);
    EXPECT_THAT(node->position(), IsNear({0, 10}));
    EXPECT_EQ(calls, 60);
}

TEST_F(TimeTest, AHandlerMayRemoveTheNodeThatItRunsOn) {
    const WeakPtr<Sprite> weak = node;
    Node* raw = node;
    // The pointer is raw because a strong reference here would keep the node alive. With both
    // members cleared, the tree holds the last references the test knows of, yet the node must
    // outlast the handler that removes it.
    node->runAction(act::sequence({act::call([raw] {
                                       raw->parent()->removeFromParent();
                                       raw->setX(1);
                                   }),
                                   counting()}));
    node->schedule("tick", 0, [this] { ++calls; });
    node = nullptr;
    parent = nullptr;
    advance(1);
    EXPECT_FALSE(weak);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimeTest, NoTimePassesWhileTheAnimationIsStopped) {
    node->runAction(act::moveBy(1, {60, 0}));
    Stage::get().stopAnimation();
    EXPECT_EQ(framesDrawnIn(2), 0);
    Stage::get().startAnimation();
    advance(kFrame);
    // One frame of 60 points a second is 1 point, so the two stopped seconds are not caught up.
    EXPECT_NEAR(node->x(), 1, 0.01);
}

}  // namespace
}  // namespace test
