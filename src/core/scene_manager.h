#pragma once

#include <functional>
#include <string>

#include "core/scene_type.h"
#include "core/screen.h"

namespace velunar {

/// Keeps the one scene of the application. From back to front it holds the stack of screens, of which only
/// the top one is shown and runs; the screens that slide in from the bottom; the popups; and the input lock.
class SceneManager {
public:
    /// Gives a screen that lives to the end of the frame, or null.
    using Factory = std::function<Screen*()>;

    static constexpr int kBottomScreenZ = 1;
    static constexpr int kPopupZ = 5;
    static constexpr int kLockAllZ = 10;

    /// For `popScene`: only the top screen goes.
    static constexpr int kKeepTheRest = -1;

    /// Replaces an earlier factory of that type.
    static void registerScreen(SceneType type, Factory factory);

    template <typename T>
    static void registerScreen(SceneType type) {
        registerScreen(type, [] { return engine::makeAndInit<T>(); });
    }

    static void initBaseScene();

    /// The catalogue for a user who is signed in, else the login screen. The very first start waits for the
    /// server to say which it is.
    static void loadFirstScene();

    /// Null for a type that has no factory, and for a screen whose initialisation fails.
    static Screen* initLayer(SceneType type);

    /// Replaces the whole stack and lifts both locks. Whatever is shown above the stack stays.
    static void loadScene(SceneType type);
    static void pushScene(SceneType type);

    /// If the new screen cannot be built, this is a pop.
    static void replacePushedScene(SceneType type);

    /// Removes the top screen, and then more until no more than `keep` are left.
    static void popScene(int keep = kKeepTheRest);

    /// Above the stack and no part of it: such a screen takes the back key as a popup and removes itself.
    static void showSceneFromBottom(SceneType type);
    static void showSceneFromBottom(engine::Node* node, int z);
    static void showPopup(engine::Node* node);

    /// False keeps touches from the stacked screens.
    static void setContentEnable(bool enable);

    /// False keeps touches from the screens and the popups.
    static void setAllEnable(bool enable);

    static int getScenesStackSize();

    /// The top screen; null while the stack is empty.
    static Screen* getCurrLayer();
    static engine::Node* getMainFrame();

    /// No version is too old on this platform.
    static void showMinVersionPopup(const std::string& /*text*/) {}

    static void appWentToBackground();
    static void appReturnedToForeground();
};

}  // namespace velunar
