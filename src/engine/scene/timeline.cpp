/*
 * Keeps a node's running actions and timers in one list and steps them each frame. A timer is an
 * action that never finishes and carries a key, while an empty key marks a plain action. Stopping
 * an entry both flags it and removes it, because `advance` walks a copy of the list that may still
 * hold it.
 */
#include "engine/scene/timeline.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {
namespace {

/// Calls back at most once a frame, and does not make up for the calls that a long frame missed.
Action every(float interval, std::function<void()> callback) {
    return Action([interval, callback = std::move(callback)](Node&) {
        return [=, elapsed = 0.0](const Action::Run&, float seconds) mutable -> std::optional<float> {
            elapsed += seconds;
            if (elapsed >= interval - kTimeTolerance) {
                // With an interval of 0.5 and frames of 0.2, the third frame reaches 0.6, calls
                // back and carries 0.1 over. A frame of 3 seconds carries only 0.25, so the next
                // call still keeps some distance.
                elapsed = std::min<double>(elapsed - interval, interval / 2);
                callback();
            }
            return std::nullopt;
        };
    });
}

}  // namespace

void Timeline::addAction(Action action, int tag) {
    // The touch is noted now, as the response under way will be over by the time the action is
    // stepped.
    entries_.push_back(std::make_shared<Entry>(
        Entry{.action = std::move(action), .tag = tag, .touch = Stage::get().touchToAnswer()}));
}

void Timeline::addTimer(std::string key, float interval, std::function<void()> callback) {
    // A key names one timer at most, so the new one replaces the old.
    stopTimer(key);
    entries_.push_back(std::make_shared<Entry>(
        Entry{.action = every(interval, std::move(callback)), .timerKey = std::move(key)}));
}

void Timeline::stopActions(int tag) {
    stopIf([tag](const Entry& entry) { return entry.timerKey.empty() && entry.tag == tag; });
}

void Timeline::stopAllActions() {
    stopIf([](const Entry& entry) { return entry.timerKey.empty(); });
}

void Timeline::stopTimer(const std::string& key) {
    stopIf([&key](const Entry& entry) { return entry.timerKey == key; });
}

void Timeline::stopEverything() {
    stopIf([](const Entry&) { return true; });
}

void Timeline::advance(Node& node, float seconds) {
    // Steps may add or stop entries. One added now is first stepped in the next `advance`.
    for (const std::shared_ptr<Entry>& entry : std::vector(entries_)) {
        if (entry->isStopped) {
            continue;
        }
        // Covers the start and the step, so changes made in either count as answering the touch.
        const Stage::TouchResponse response(entry->touch);
        // Started on its first step rather than when added, so it begins from the node's state at
        // that moment.
        if (!entry->step) {
            entry->step = entry->action.start(node);
        }
        // A value means that the action has finished; an empty result keeps it for the next frame.
        if (entry->step({node, entry->isStopped}, seconds)) {
            std::erase(entries_, entry);
        }
    }
}

void Timeline::stopIf(const std::function<bool(const Entry&)>& matches) {
    // What the entries captured is let go only when the list is in order again, since a destructor may use
    // it.
    const std::vector held(entries_);
    for (const std::shared_ptr<Entry>& entry : held) {
        entry->isStopped = matches(*entry);
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return entry->isStopped; });
}

}  // namespace engine
