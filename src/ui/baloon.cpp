/*
 * Keeps the list of open balloons and the steps of opening and closing that they share. `open`
 * appends a balloon and the destructor takes it out, so one that is still shrinking counts as
 * active.
 */
#include "ui/baloon.h"

#include <algorithm>
#include <ranges>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "ui/dimmer.h"

namespace velunar {
using namespace engine;

std::list<IBaloon*>& IBaloon::_instances_stack() {
    static Immortal<std::list<IBaloon*>> instances;
    return *instances;
}

bool IBaloon::isInstanceActive(const IBaloon* baloon) {
    return std::ranges::count(_instances_stack(), baloon) > 0;
}

int IBaloon::getActiveInstancesCount() {
    return static_cast<int>(_instances_stack().size());
}

void IBaloon::closeLastBaloon() {
    if (!_instances_stack().empty()) {
        // The balloon stays last until it is destroyed, so a second call during its closing
        // animation reaches the same one.
        _instances_stack().back()->close();
    }
}

void IBaloon::traceInstancesNames() {
    logLine("IBaloon DEBUG: traceInstancesNames");
    for (const IBaloon* baloon : _instances_stack()) {
        logLine("IBaloon DEBUG:  %s", baloon->name().c_str());
    }
}

IBaloon* IBaloon::newestShown() {
    const auto newestFirst = _instances_stack() | std::views::reverse;
    const auto found = std::ranges::find_if(newestFirst, &Node::isShown);
    return found == newestFirst.end() ? nullptr : *found;
}

IBaloon::~IBaloon() {
    logLine("IBaloon DEBUG: ~IBaloon");
    // Does nothing for a balloon that never opened. It comes before the callback, which therefore
    // finds this balloon gone from the registry.
    _instances_stack().remove(this);
    notify(_closed_func);
}

void IBaloon::open(const Size&, Layout*) {
    logLine("IBaloon DEBUG: push_back baloon %s", name().c_str());
    _instances_stack().push_back(this);
}

void IBaloon::coverScreen() {
    setContentSize(visibleSize());
    _dimmer = addChild(Dimmer::create());
}

void IBaloon::shrinkAway(Node* body) {
    notify(_start_close_func);
    if (body) {
        _dimmer->shrinkOut(*body);
    } else {
        // This may destroy the balloon, so nothing that uses it may follow.
        removeFromParent();
    }
}

}  // namespace velunar
