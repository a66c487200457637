/*
 * Combines actions into larger ones and wraps plain callbacks as actions. Starting an action on a
 * node yields a step, which is then fed the seconds of each frame. The step answers with nothing
 * while it goes on, or with the seconds it didn't use once it has ended. Passing that remainder on
 * keeps chains of actions from losing part of a frame at every joint.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine::act {
namespace {

using TimeLeft = std::optional<float>;

Action instant(std::function<void(Node&)> effect) {
    return Action([effect = std::move(effect)](Node&) {
        return [effect](const Action::Run& run, float seconds) -> TimeLeft {
            effect(run.node);
            // The effect takes no time, so the full amount is left for whatever follows.
            return seconds;
        };
    });
}

/// Steps `action`, which it starts if `step` is empty, and empties `step` again at the action's end.
TimeLeft play(const Action& action, Action::Step& step, const Action::Run& run, float seconds) {
    if (!step) {
        // Starting only now lets the action see the node as its predecessors left it.
        step = action.start(run.node);
    }
    const TimeLeft left = step(run, seconds);
    if (left) {
        // `sequence` reuses the same `step` for its next action and `repeatForever` for its next
        // round; a step left here would be run again after its end.
        step = nullptr;
    }
    return left;
}

}  // namespace

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](Node&) {
        return [actions, next = std::size_t{0}, step = Action::Step()](const Action::Run& run,
                                                                       float seconds) mutable {
            TimeLeft left = seconds;
            // With a delay of 0.5 and a call, a frame of 0.6 seconds leaves 0.1 after the delay,
            // and the call runs in the same frame. The stop flag is read before each action
            // because the one before may have stopped the run. An empty sequence ends at once with
            // all its time left.
            while (left && next < actions.size() && !run.isStopped) {
                left = play(actions[next], step, run, *left);
                next += left ? 1 : 0;
            }
            return left;
        };
    });
}

Action together(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](Node& node) {
        std::vector<Action::Step> steps;
        steps.reserve(actions.size());
        for (const Action& action : actions) {
            // Every part starts before the first one steps, so all of them see the same initial
            // state of the node.
            steps.push_back(action.start(node));
        }
        return [steps = std::move(steps)](const Action::Run& run, float seconds) mutable {
            float leastLeft = seconds;
            std::erase_if(steps, [&](const Action::Step& step) {
                // Once the run is stopped, the remaining parts count as ended without being
                // stepped.
                const TimeLeft left = run.isStopped ? seconds : step(run, seconds);
                // The part that ends last has the least time left: remainders of 0.08 and 0.03 in
                // the final frame give 0.03. A part that goes on counts as `seconds` and so
                // doesn't lower the minimum.
                leastLeft = std::min(leastLeft, left.value_or(seconds));
                return left.has_value();
            });
            return steps.empty() ? TimeLeft(leastLeft) : std::nullopt;
        };
    });
}

Action repeatForever(Action action) {
    return Action([action = std::move(action)](Node&) {
        return [action, step = Action::Step()](const Action::Run& run, float seconds) mutable -> TimeLeft {
            // Several rounds can fit into one frame: an action of 0.25 seconds in a frame of 0.6
            // leaves 0.35, then 0.1, and is then under way in its third round.
            TimeLeft left = play(action, step, run, seconds);
            // A round that takes no time waits for the next frame, or this would never return.
            while (left && *left < seconds && !run.isStopped) {
                seconds = *left;
                left = play(action, step, run, seconds);
            }
            return std::nullopt;
        };
    });
}

}  // namespace engine::act
