#pragma once

#include <functional>

#include "engine/scene/stage.h"
#include "host/host.h"

namespace bench {

/// Runs the application's own frame loop. Throws std::runtime_error, naming what was `awaited`, if that takes
/// more than half a minute.
void runUntil(host::Host& host, const char* awaited, const std::function<bool()>& isDone);
void runFor(host::Host& host, double seconds);

struct Activity {
    /// Of the whole process, in percent of one core.
    double processorShare = 0;
    double framesPerSecond = 0;
};

Activity measureFor(host::Host& host, double seconds);

// The mouse, through the host's event queue.
void pressAt(engine::Vec2 point);
void moveTo(engine::Vec2 point);
void releaseAt(engine::Vec2 point);

/// The first node of that type that is not hidden, or null.
template <typename T>
T* findShown(engine::Node* node = engine::Stage::get().runningScene()) {
    if (!node || !node->isVisible()) {
        return nullptr;
    }
    T* found = dynamic_cast<T*>(node);
    for (engine::Node* child : node->ownChildren()) {
        found = found ? found : findShown<T>(child);
    }
    return found;
}

}  // namespace bench
