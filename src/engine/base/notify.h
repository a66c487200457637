#pragma once

namespace engine {

/// Calls a copy of `listener`, if there is one, so that it may replace itself meanwhile.
template <typename Listener, typename... Arguments>
void notify(const Listener& listener, Arguments... arguments) {
    if (listener) {
        Listener{listener}(arguments...);
    }
}

}  // namespace engine
