#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/touch.h"

namespace engine {

class Node;

/// Takes the finger's events from the host to the nodes under it, front to back. What the nodes change
/// meanwhile answers the touch, and is drawn at once also while a video sets the pace.
class TouchDispatcher {
public:
    /// How far the finger must move, in points, before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    static TouchDispatcher& get();

    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    void wheel(Vec2 point, Vec2 notches);

    /// Whether `node` follows a touch that is still down.
    bool isHolding(const Node& node) const;

private:
    void addEnclosingScrollers(Node& claimant);
    void cancelUnreachable();
    void startDragIfClear();
    bool giveDragTo(const std::function<bool(const Scroller&)>& wantsIt);
    void drop(Node& node);
    std::vector<RefPtr<Node>> holders() const;

    Touch touch_;
    std::vector<WeakPtr<Node>> holders_;  // in the order in which they joined, so inner before outer
    bool isDragging_ = false;
};

}  // namespace engine
