/*
 * Picks the first screen from the sign-in state and a stored flag, and asks the server only when
 * neither settles it.
 */
#include "core/deployment.h"
#include "core/scene_manager.h"
#include "core/user_manager.h"
#include "engine/storage/settings.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char kEmptySceneShownKey[] = "empty_scene_shown";

void showCatalogue() {
    SceneManager::loadScene(SceneType::Main);
}

// The flag is flushed before the login screen loads, so a later start without a user goes straight
// there instead of waiting for the server again.
void showLoginFromNowOn(const TE_Error& /*error*/) {
    Settings::getInstance()->setBool(kEmptySceneShownKey, true);
    Settings::getInstance()->flush();
    SceneManager::loadScene(SceneType::Login);
}

}  // namespace

void SceneManager::loadFirstScene() {
    ZudedeVuvorodAPIManager* const users = ZudedeVuvorodAPIManager::getInstance();
    if (users->isAuthorized()) {
        showCatalogue();
    } else if (Settings::getInstance()->getBool(kEmptySceneShownKey)) {
        loadScene(SceneType::Login);
    } else {
        loadScene(SceneType::StartEmpty);
        users->requestUserInfo(kApiBaseUrl, showCatalogue, showLoginFromNowOn);
    }
}

}  // namespace velunar
