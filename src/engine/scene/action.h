#pragma once

#include <functional>
#include <optional>

namespace engine {

class Node;

/// A description of a change over time, which any number of nodes can run. A copy is a clone.
/// The actions themselves are in engine/actions.
class Action {
public:
    /// One run of an action. `isStopped` can turn true in the middle of a step, when a callback stops it.
    struct Run {
        Node& node;
        const bool& isStopped;
    };

    /// Moves a run on by some seconds. Gives nothing while it goes on, and at its end the seconds left over.
    using Step = std::function<std::optional<float>(const Run& run, float seconds)>;

    /// Called just before the first step, so an action starts from what the node is like by then.
    using Start = std::function<Step(Node& node)>;

    explicit Action(Start start) : start_(std::move(start)) {}

    Step start(Node& node) const { return start_(node); }

private:
    Start start_;
};

/// Durations are sums of rounded frame times; whatever is this close to its end, in seconds, has ended.
inline constexpr float kTimeTolerance = 1e-4F;

}  // namespace engine
