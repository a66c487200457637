/*
 * Carries one finger from press to release through the node tree. A press gathers the nodes under
 * the point, front to back; those that accept it, together with the scrollers around them, become
 * holders, and later moves and the release go to the holders alone. Once the finger has moved far
 * enough, one scroller may take the touch over and the rest are cancelled. Handlers may change the
 * tree or the holders while they run, so loops go over strong copies, while the member list keeps
 * weak references.
 */
#include "engine/scene/touch_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

bool isReachable(const Node& node) {
    return node.takesTouches() && node.isShown();
}

/// Appends the nodes that may want a touch at `point`, in the reverse of the order of drawing.
void collect(Node& node, Vec2 point, std::vector<RefPtr<Node>>& found) {
    // A node that does not clip is searched even when the point lies outside it, since its
    // children may stick out.
    if (!node.isVisible() || !node.isOnStage() || (node.clipsChildren() && !node.containsWorldPoint(point))) {
        return;
    }
    bool isSelfPending = node.takesTouches();
    for (const RefPtr<Node>& child : node.ownChildren() | std::views::reverse) {
        // The node goes in just before its first child with a negative z, which is drawn behind
        // it. Children with z -1, 0 and 2 give the order 2, 0, the node, -1. The exchange keeps it
        // from being added twice.
        if (child->z() < 0 && std::exchange(isSelfPending, false)) {
            found.emplace_back(&node);
        }
        collect(*child, point, found);
    }
    if (isSelfPending) {
        found.emplace_back(&node);
    }
}

std::vector<RefPtr<Node>> frontToBack(Vec2 point) {
    std::vector<RefPtr<Node>> found;
    // The overlay comes first, so its nodes are asked before those of the scene.
    collect(Stage::get().overlay(), point, found);
    if (Node* scene = Stage::get().runningScene()) {
        collect(*scene, point, found);
    }
    return found;
}

/// The scrollers that hear of a touch on `node`, from the node itself outwards.
std::vector<RefPtr<Node>> scrollersAround(Node& node) {
    std::vector<RefPtr<Node>> found;
    // The walk ends at the first node that does not pass touches up, but that node itself still
    // counts.
    for (Node* current = &node; current; current = current->passesTouchesUp() ? current->parent() : nullptr) {
        if (dynamic_cast<Scroller*>(current) && isReachable(*current)) {
            found.emplace_back(current);
        }
    }
    return found;
}

}  // namespace

TouchDispatcher& TouchDispatcher::get() {
    static Immortal<TouchDispatcher> dispatcher;
    return *dispatcher;
}

void TouchDispatcher::begin(Vec2 point) {
    const Stage::TouchResponse response(Clock::now());
    // Holders left from a press without a release are cancelled while `touch_` still describes
    // their own touch.
    cancel();
    touch_ = {point, point, point};
    isDragging_ = false;
    for (const RefPtr<Node>& node : frontToBack(point)) {
        // A scroller may have joined already, through a descendant in front of it. It is not begun
        // twice, but it can still swallow the touch. Reachability is asked again because an
        // earlier handler may have hidden the node.
        if (!isHolding(*node)) {
            if (!isReachable(*node) || !node->onTouchBegan(touch_)) {
                continue;
            }
            holders_.emplace_back(node);
            addEnclosingScrollers(*node);
        }
        if (node->swallowsTouches()) {
            break;
        }
    }
    // A scroller that is still moving takes the touch without waiting for the threshold.
    giveDragTo(&Scroller::isCoasting);
}

void TouchDispatcher::move(Vec2 point) {
    const Stage::TouchResponse response(Clock::now());
    touch_.previous = std::exchange(touch_.position, point);
    // Unreachable holders go first, so none of them can win the drag. The drag is settled before
    // the moves are sent, so a winner hears `onDragBegan` before `onTouchMoved`.
    cancelUnreachable();
    startDragIfClear();
    for (const RefPtr<Node>& node : holders()) {
        node->onTouchMoved(touch_);
    }
}

void TouchDispatcher::end(Vec2 point) {
    const Stage::TouchResponse response(Clock::now());
    // A release at a new place counts as a move first, so it can still start a drag.
    if (point != touch_.position) {
        move(point);
    }
    touch_.previous = point;
    // Each holder is let go before its handler runs, so `isHolding` is already false for it there.
    for (const RefPtr<Node>& node : holders()) {
        // An earlier handler may have taken this node away.
        drop(*node);
        isReachable(*node) ? node->onTouchEnded(touch_) : node->onTouchCancelled(touch_);
    }
}

void TouchDispatcher::cancel() {
    const Stage::TouchResponse response(Clock::now());
    for (const RefPtr<Node>& node : holders()) {
        drop(*node);
        node->onTouchCancelled(touch_);
    }
}

void TouchDispatcher::wheel(Vec2 point, Vec2 notches) {
    const Stage::TouchResponse response(Clock::now());
    for (const RefPtr<Node>& node : frontToBack(point)) {
        if (!node->hitTest(point)) {
            continue;
        }
        const auto scrolls = [notches](Node* scroller) {
            return dynamic_cast<Scroller*>(scroller)->onWheel(notches);
        };
        // An outer scroller is asked only when the inner ones return false. A node that swallows
        // touches ends the search even if nothing scrolled.
        if (std::ranges::any_of(scrollersAround(*node), scrolls) || node->swallowsTouches()) {
            return;
        }
    }
}

bool TouchDispatcher::isHolding(const Node& node) const {
    return std::ranges::any_of(holders_, [&](const WeakPtr<Node>& holder) { return holder.get() == &node; });
}

void TouchDispatcher::addEnclosingScrollers(Node& claimant) {
    for (const RefPtr<Node>& scroller : scrollersAround(claimant)) {
        // The claimant is a holder by now and is passed over. The others join from the inside out,
        // the order in which `giveDragTo` asks them.
        if (!isHolding(*scroller) && scroller->onTouchBegan(touch_)) {
            holders_.emplace_back(scroller);
        }
    }
}

void TouchDispatcher::cancelUnreachable() {
    for (const RefPtr<Node>& node : holders()) {
        if (!isReachable(*node)) {
            drop(*node);
            node->onTouchCancelled(touch_);
        }
    }
}

void TouchDispatcher::startDragIfClear() {
    const Vec2 travel = touch_.travel();
    const auto tryAxis = [&](Axis axis) {
        const float distance = std::abs(axis == Axis::Horizontal ? travel.x : travel.y);
        return distance > kDragThreshold &&
               giveDragTo([axis](const Scroller& s) { return s.canScroll(axis); });
    };
    // The longer axis is tried first. With a travel of (12, -15) that is the vertical one; if no
    // holder scrolls that way, the horizontal one still passes the threshold with 12. With (12, 8)
    // only the horizontal one can.
    const bool isSideways = std::abs(travel.x) > std::abs(travel.y);
    if (!isDragging_ && !tryAxis(isSideways ? Axis::Horizontal : Axis::Vertical)) {
        tryAxis(isSideways ? Axis::Vertical : Axis::Horizontal);
    }
}

bool TouchDispatcher::giveDragTo(const std::function<bool(const Scroller&)>& wantsIt) {
    for (const RefPtr<Node>& node : holders()) {
        auto* scroller = dynamic_cast<Scroller*>(node.get());
        if (scroller && wantsIt(*scroller)) {
            // The winner leaves the list before `cancel`, so that it is not cancelled with the
            // others, and then returns as the only holder.
            drop(*node);
            cancel();
            holders_ = {node};
            isDragging_ = true;
            scroller->onDragBegan();
            return true;
        }
    }
    return false;
}

// Entries whose node is gone are cleared out along the way.
void TouchDispatcher::drop(Node& node) {
    std::erase_if(holders_, [&](const WeakPtr<Node>& holder) { return !holder || holder.get() == &node; });
}

// The strong references keep each node alive until the caller's loop is done, even if a handler
// removes it from the tree.
std::vector<RefPtr<Node>> TouchDispatcher::holders() const {
    std::vector<RefPtr<Node>> alive;
    for (const WeakPtr<Node>& holder : holders_) {
        if (holder) {
            alive.push_back(holder.lock());
        }
    }
    return alive;
}

}  // namespace engine
