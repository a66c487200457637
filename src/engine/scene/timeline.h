#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/action.h"

namespace engine {

/// The running actions and timers of one node. Any of them may start or stop others, or itself.
/// An action that starts as the answer to a touch stays that for its whole run (see `Stage::TouchResponse`);
/// a timer never is one, since it goes on by itself.
class Timeline {
public:
    void addAction(Action action, int tag);
    void addTimer(std::string key, float interval, std::function<void()> callback);

    void stopActions(int tag);
    void stopAllActions();
    void stopTimer(const std::string& key);
    void stopEverything();

    bool isEmpty() const { return entries_.empty(); }
    void advance(Node& node, float seconds);

private:
    struct Entry {
        Action action;
        int tag = 0;
        std::string timerKey;  // empty for an action
        Action::Step step;     // empty until it has started
        bool isStopped = false;
        std::optional<double> touch;  // that it answers, by the clock
    };

    void stopIf(const std::function<bool(const Entry&)>& matches);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
