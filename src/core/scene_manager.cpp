/*
 * Builds one scene and keeps a stack of screens in its main frame, with one lock over the stack
 * and another over the whole scene. initBaseScene has to run before a screen is loaded or a lock
 * is set, since it creates the frame and both locks. Pushes, replacements and pops go through
 * putOnTop and removeTop, which hand over the back key along with the screen, and revealTop wakes
 * the screen that was covered.
 */
#include "core/scene_manager.h"

#include <map>
#include <vector>

#include "core/back_key.h"
#include "engine/base/immortal.h"
#include "engine/scene/stage.h"
#include "engine/widgets/layout.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kLockContentZ = 1;

/// While it is shown, no touch gets past it.
Layout* createInputLock() {
    Layout* const lock = Layout::create(visibleSize());
    lock->setTouchEnabled(true);
    lock->setVisible(false);
    return lock;
}

struct State {
    std::map<SceneType, SceneManager::Factory> factories;
    /// From the bottom to the top.
    std::vector<RefPtr<Screen>> scenesStack;
    RefPtr<Node> mainFrame;
    RefPtr<Node> lockContentLayout;
    RefPtr<Node> lockAllLayout;
};

// Built on the first call, so factories can be registered before initBaseScene has run.
State& state() {
    static Immortal<State> state;
    return *state;
}

void giveBackKeyTo(Screen* screen) {
    BackKeyAndroidHelper::setCurrentBackKeyCallback(screen, &Screen::androidBackKeyCallback);
}

void putOnTop(Screen* screen) {
    state().scenesStack.emplace_back(screen);
    screen->setName("Layer");
    giveBackKeyTo(screen);
    state().mainFrame->addChild(screen);
}

// The stack must not be empty. The local reference keeps the screen alive until it has left its
// parent, and the back key has no owner until putOnTop or revealTop gives it one.
void removeTop() {
    const RefPtr<Screen> top = state().scenesStack.back();
    state().scenesStack.pop_back();
    giveBackKeyTo(nullptr);
    top->removeFromParent();
}

void revealTop() {
    if (Screen* const top = SceneManager::getCurrLayer()) {
        giveBackKeyTo(top);
        top->setVisible(true);
        top->enter();
    }
}

}  // namespace

void SceneManager::registerScreen(SceneType type, Factory factory) {
    state().factories[type] = std::move(factory);
}

void SceneManager::initBaseScene() {
    Layer* const scene = Layer::create();
    state().scenesStack.clear();
    state().mainFrame = scene->addChild(Layout::create(visibleSize()));
    state().lockContentLayout = state().mainFrame->addChild(createInputLock(), kLockContentZ);
    state().lockAllLayout = scene->addChild(createInputLock(), kLockAllZ);
    Stage::get().setScene(scene);
}

Screen* SceneManager::initLayer(SceneType type) {
    const auto factory = state().factories.find(type);
    return factory == state().factories.end() ? nullptr : factory->second();
}

void SceneManager::loadScene(SceneType type) {
    // The stack is emptied before the first screen is removed, so code that runs during a removal
    // finds no current screen.
    for (const RefPtr<Screen>& screen : std::exchange(state().scenesStack, {})) {
        screen->removeFromParent();
    }
    giveBackKeyTo(nullptr);
    if (Screen* const screen = initLayer(type)) {
        putOnTop(screen);
        setContentEnable(true);
        setAllEnable(true);
    }
}

void SceneManager::pushScene(SceneType type) {
    Screen* const screen = initLayer(type);
    if (!screen) {
        return;
    }
    // Has to be read before putOnTop, after which the current screen is the new one. The covered
    // screen stays in the frame, hidden, until revealTop shows and enters it again.
    const RefPtr<Screen> covered = getCurrLayer();
    putOnTop(screen);
    if (covered) {
        covered->setVisible(false);
        covered->exit();
    }
}

void SceneManager::replacePushedScene(SceneType type) {
    if (state().scenesStack.empty()) {
        return;
    }
    removeTop();
    // The screen below stays hidden when the new one takes the free place, so it is not entered
    // for nothing.
    if (Screen* const screen = initLayer(type)) {
        putOnTop(screen);
    } else {
        revealTop();
    }
}

// At least one screen goes, whatever `keep` is. With four screens, a `keep` of 2 removes two, 0
// empties the stack and -1 removes one; with two screens, a `keep` of 5 still removes one.
void SceneManager::popScene(int keep) {
    if (state().scenesStack.empty()) {
        return;
    }
    do {
        removeTop();
    } while (keep >= 0 && getScenesStackSize() > keep);
    revealTop();
}

void SceneManager::showSceneFromBottom(SceneType type) {
    showSceneFromBottom(initLayer(type), kBottomScreenZ);
}

void SceneManager::showSceneFromBottom(Node* node, int z) {
    if (Node* const scene = Stage::get().runningScene()) {
        scene->addChild(node, z);
    }
}

void SceneManager::showPopup(Node* node) {
    showSceneFromBottom(node, kPopupZ);
}

// The lock is shown exactly when input is off. It lies inside the main frame, so popups, which are
// added to the scene itself, still get their touches.
void SceneManager::setContentEnable(bool enable) {
    state().lockContentLayout->setVisible(!enable);
}

void SceneManager::setAllEnable(bool enable) {
    state().lockAllLayout->setVisible(!enable);
}

int SceneManager::getScenesStackSize() {
    return static_cast<int>(state().scenesStack.size());
}

Screen* SceneManager::getCurrLayer() {
    return state().scenesStack.empty() ? nullptr : state().scenesStack.back().get();
}

Node* SceneManager::getMainFrame() {
    return state().mainFrame;
}

void SceneManager::appWentToBackground() {
    if (Screen* const top = getCurrLayer()) {
        top->appWentToBackground();
    }
}

void SceneManager::appReturnedToForeground() {
    if (Screen* const top = getCurrLayer()) {
        top->appReturnedToForeground();
    }
}

}  // namespace velunar
