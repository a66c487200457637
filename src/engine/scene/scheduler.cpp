/*
 * Passes each frame's time to the enlisted nodes, and keeps a node listed only while it needs
 * time.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/immortal.h"
#include "engine/scene/node.h"

namespace engine {

Scheduler& Scheduler::get() {
    static Immortal<Scheduler> scheduler;
    return *scheduler;
}

void Scheduler::enlist(Node& node) {
    if (!node.isEnlisted_ && node.needsTime()) {
        node.isEnlisted_ = true;
        nodes_.emplace_back(&node);
    }
}

void Scheduler::advance(float seconds) {
    // The list is emptied first, so a node enlisted during the pass waits for the next one.
    for (const WeakPtr<Node>& entry : std::exchange(nodes_, {})) {
        if (const RefPtr<Node> node = entry.lock()) {
            if (node->needsTime()) {
                node->advanceTime(seconds);
            }
            // `enlist` refuses a node that is still flagged.
            node->isEnlisted_ = false;
            enlist(*node);
        }
    }
}

}  // namespace engine
