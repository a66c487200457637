#include "core/back_key.h"

#include <algorithm>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/bridge/bridge.h"

namespace velunar {
using namespace engine;

struct BackKeyAndroidHelper::State {
    Handler screen;
    std::vector<Handler> popupCallbacks;
};

BackKeyAndroidHelper::State& BackKeyAndroidHelper::state() {
    static Immortal<State> state;
    return *state;
}

void BackKeyAndroidHelper::defineNativeEntries() {
    bridge::defineNative(host_class::kActivity, "backKeyPressed", &executeCallback);
}

void BackKeyAndroidHelper::setScreenHandler(Handler handler) {
    state().screen = std::move(handler);
}

void BackKeyAndroidHelper::addPopupHandler(Handler handler) {
    const auto hasSameTarget = [&](const Handler& known) {
        return known.callback.get() == handler.callback.get();
    };
    if (std::ranges::none_of(state().popupCallbacks, hasSameTarget)) {
        state().popupCallbacks.push_back(std::move(handler));
    }
}

void BackKeyAndroidHelper::removeBackKeyPopupCallback(Ref* target) {
    std::erase_if(state().popupCallbacks, [&](const Handler& handler) {
        return !handler.callback || handler.callback.get() == target;
    });
}

void BackKeyAndroidHelper::executeCallback() {
    std::vector<Handler>& popups = state().popupCallbacks;
    std::erase_if(popups, [](const Handler& handler) { return !handler.callback; });

    // A copy, since the handler may remove or replace itself.
    const Handler handler = popups.empty() ? state().screen : popups.back();
    if (const RefPtr<Ref> target = handler.callback.lock(); target && handler.selector) {
        std::invoke(handler.selector, *target);
    }
}

}  // namespace velunar
