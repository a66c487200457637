#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Node;

/// Gives each frame's time to the nodes that have a use for it, so that the others cost nothing.
class Scheduler {
public:
    static Scheduler& get();

    /// The node is served from the next `advance` until it has no more use for time.
    void enlist(Node& node);

    void advance(float seconds);

private:
    std::vector<WeakPtr<Node>> nodes_;
};

}  // namespace engine
