/*
 * Ties a node's time to its presence on stage. Actions and timers live in a timeline that is made
 * on first use, and what may give the node a use for time also enlists it with the `Scheduler`.
 * That asks `needsTime` and then calls `advanceTime`, so nothing here has to take a node off the
 * list.
 */
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/timeline.h"

namespace engine {

void Node::enter() {
    if (isOnStage_) {
        return;
    }
    // Set before enlisting, which is refused off stage, and before the hooks, so that a nested
    // call returns at once.
    isOnStage_ = true;
    markChanged();
    Scheduler::get().enlist(*this);
    // A copy, since the hooks may add and remove children.
    for (const RefPtr<Node>& child : Children(children_)) {
        // An earlier child's hook may have removed this child or taken the whole node off stage.
        if (isOnStage_ && child->parent_ == this) {
            child->enter();
        }
    }
    onEnter();
}

void Node::exit() {
    if (!isOnStage_) {
        return;
    }
    // Comes while the node still counts as on stage, as it does in `enter`.
    markChanged();
    isOnStage_ = false;
    for (const RefPtr<Node>& child : Children(children_)) {
        child->exit();
    }
    onExit();
}

void Node::runAction(Action action, int tag) {
    timeline().addAction(std::move(action), tag);
    // Off stage this does nothing; the action waits in the timeline until `enter` enlists the
    // node.
    Scheduler::get().enlist(*this);
}

void Node::stopActionsByTag(int tag) {
    if (timeline_) {
        timeline_->stopActions(tag);
    }
}

void Node::stopAllActions() {
    if (timeline_) {
        timeline_->stopAllActions();
    }
}

void Node::schedule(std::string key, double interval, std::function<void()> callback) {
    timeline().addTimer(std::move(key), static_cast<float>(interval), std::move(callback));
    Scheduler::get().enlist(*this);
}

void Node::unschedule(const std::string& key) {
    if (timeline_) {
        timeline_->stopTimer(key);
    }
}

void Node::setTimePaused(bool paused) {
    isTimePaused_ = paused;
    // Matters on resuming. A paused node is dropped by the scheduler at its next `advance`, with
    // its timeline kept as it was.
    Scheduler::get().enlist(*this);
}

void Node::setUpdatesEveryFrame(bool updates) {
    updatesEveryFrame_ = updates;
    Scheduler::get().enlist(*this);
}

Timeline& Node::timeline() {
    if (!timeline_) {
        timeline_ = std::make_unique<Timeline>();
    }
    return *timeline_;
}

void Node::stopSubtree() {
    if (timeline_) {
        timeline_->stopEverything();
    }
    for (const RefPtr<Node>& child : Children(children_)) {
        child->stopSubtree();
    }
}

bool Node::needsTime() const {
    // Only the node's own pause counts here, so pausing a parent does not stop its children.
    return isOnStage_ && !isTimePaused_ && (updatesEveryFrame_ || (timeline_ && !timeline_->isEmpty()));
}

void Node::advanceTime(float seconds) {
    if (timeline_) {
        timeline_->advance(*this, seconds);
    }
    // Checked again, since a callback in the timeline may have taken the node off stage.
    if (updatesEveryFrame_ && isOnStage_) {
        update(seconds);
    }
}

}  // namespace engine
