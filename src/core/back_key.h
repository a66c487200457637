#pragma once

#include "engine/base/ref.h"

namespace velunar {

/// Routes the host's back key: to the latest popup that asked for it, and else to the top screen.
/// Targets are held weakly, and one that is gone counts as removed.
class BackKeyAndroidHelper {
public:
    /// Lets the host report the key.
    static void defineNativeEntries();

    template <typename Target, typename Owner>
    static void setCurrentBackKeyCallback(Target* target, void (Owner::*handler)()) {
        setScreenHandler({target, static_cast<Selector>(handler)});
    }

    /// A target that has a handler already keeps that one. It stays until it is removed.
    template <typename Target, typename Owner>
    static void addBackKeyPopupCallback(Target* target, void (Owner::*handler)()) {
        addPopupHandler({target, static_cast<Selector>(handler)});
    }

    static void removeBackKeyPopupCallback(engine::Ref* target);

    static void executeCallback();

private:
    using Selector = void (engine::Ref::*)();

    struct Handler {
        engine::WeakPtr<engine::Ref> callback;
        Selector selector = nullptr;
    };
    struct State;

    static State& state();
    static void setScreenHandler(Handler handler);
    static void addPopupHandler(Handler handler);
};

}  // namespace velunar
