/*
 * Gives a screen its background, loader, failure notice and back handling. A back press goes to
 * the newest visible balloon if there is one, and otherwise pops the scene; with fewer than two
 * scenes on the stack, the Android key sends the application home instead.
 */
#include "ui/base_scene.h"

#include "core/back_key.h"
#include "core/host_services.h"
#include "core/scene_manager.h"
#include "engine/base/log.h"
#include "ui/baloon.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

bool VelunarBaseScene::init() {
    background_ = addChild(ColorLayer::create(getColorBackground()));
    return true;
}

Color4B VelunarBaseScene::getColorBackground() const {
    return palette::kBackground;
}

void VelunarBaseScene::removeBackground() {
    removeChild(background_);
}

void VelunarBaseScene::back() {
    // A balloon on a hidden screen gets no time to finish closing, so it would take every press.
    if (IBaloon* baloon = IBaloon::newestShown()) {
        logLine("IBaloon DEBUG: getActiveInstancesCount()>0");
        baloon->close();
    } else {
        logLine("CALL SCENE_MANAGER->back()");
        SceneManager::popScene();
    }
}

void VelunarBaseScene::androidBackKeyCallback() {
    if (SceneManager::getScenesStackSize() < 2) {
        // Set again before leaving, so that the key still leads to this screen when the user
        // returns.
        initAndroidBackKeyCallback();
        goHomeAndroid();
    } else {
        back();
    }
}

void VelunarBaseScene::initAndroidBackKeyCallback() {
    BackKeyAndroidHelper::setCurrentBackKeyCallback(this, &VelunarBaseScene::androidBackKeyCallback);
}

void VelunarBaseScene::showLoader() {
    // Without this a second call would overwrite `loader_` and leave the earlier loader on the
    // screen with nothing to remove it by.
    removeLoader();
    loader_ = addCentered(*this, ZudedeVuvorodLoader::create(), kLoaderZ);
}

void VelunarBaseScene::removeLoader() {
    // The member is already null when the node is removed, and the exchanged pointer keeps the
    // node alive until the call returns.
    removeChild(std::exchange(loader_, nullptr));
}

void VelunarBaseScene::showNoConnection(std::function<void()> retry) {
    // Two requests can fail one after the other, and a retry must leave no notice behind.
    removeChildByName(kNoConnectionName);
    const auto removeAndRetry = [this, retry = std::move(retry)] {
        // Removed before the retry, for a retry that failed at once would put up a new notice, and
        // this would then take that one away.
        removeChildByName(kNoConnectionName);
        retry();
    };
    Layout* notice = NodeUtils::createNoConnectionLayout(sizeBelowTopPanel(), removeAndRetry, palette::kText,
                                                         palette::kHint, palette::kIcon);
    notice->setName(kNoConnectionName);
    addChild(notice);
}

}  // namespace velunar
