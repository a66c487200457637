#include "app/application.h"

#include "account/feedback_helper.h"
#include "app/wiring.h"
#include "catalogue/api_manager.h"
#include "controller/controller.h"
#include "core/deployment.h"
#include "core/scene_manager.h"
#include "core/user_manager.h"
#include "engine/base/log.h"
#include "engine/bridge/bridge.h"
#include "engine/graphics/kept_downloads.h"
#include "engine/media/music_track.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "vocabulary/dictionary_client.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kFrameInterval = 1.0 / 60;
/// A temporary file that has not changed for this long belongs to no write that is still under way.
constexpr std::chrono::seconds kAgeOfAnAbandonedWrite{60};

bool ensureWindow() {
    if (Stage::get().window()) {
        return true;
    }
    std::unique_ptr<Window> window = Window::open("");
    if (!window) {
        return false;
    }
    Stage::get().setWindow(std::move(window));
    return true;
}

/// A good reply also shows that the server can be reached, so it is the moment for queued feedback.
void refreshUser(const Callback& onOk) {
    const auto onReply = [onOk] {
        onOk();
        FeedbackHelper::sendUnsendedFeedback();
    };
    const auto logError = [](const TE_Error& error) { logLine("%s", error.message.c_str()); };
    ZudedeVuvorodAPIManager::getInstance()->requestUserInfo(kApiBaseUrl, onReply, logError);
}

void refreshDictionary() {
    VideoDictionaryAPIManager::getInstance()->requestCurrentTimestamp();
}

void refreshDictionaryAndCatalogue() {
    refreshDictionary();
    if (ZudedeVuvorodAPIManager::getInstance()->isAuthorized()) {
        VelunarApiManager::getInstance()->requestList(
            FilterCategoryType::All, [] {}, [] {});
    }
}

}  // namespace

SurfaceAttributes VelunarApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 16, .stencil = 8};
}

bool VelunarApplication::onLaunch() {
    if (!ensureWindow()) {
        return false;
    }
    Stage::get().setFrameInterval(kFrameInterval);
    // A write that a kill cut off leaves its temporary file behind, and nothing else would ever remove it.
    files::removeUnfinishedWrites(files::writableDirectory(), kAgeOfAnAbandonedWrite);
    // The downloads that the pictures of an earlier run kept on disk serve no picture of this one.
    kept_downloads::removeLeftovers();
    wireSubsystems();
    SceneManager::initBaseScene();
    SceneManager::loadFirstScene();
    refreshUser(refreshDictionary);
    logLine("GET_WRITABLE_PATH DEBUG  setAppVersionAndroid");
    setAppVersionAndroid();
    VelunarApiManager::getInstance()->requestServerInfo();
    return true;
}

void VelunarApplication::onBackground() {
    Stage::get().stopAnimation();
    if (VelunarController::getInstance()->isLocalNotificationsEnabled()) {
        VelunarController::getInstance()->createReminderNotification();
    }
    SceneManager::appWentToBackground();
    MusicTrack::getInstance()->pause();
}

void VelunarApplication::onForeground() {
    Stage::get().startAnimation();
    if (VelunarController::getInstance()->isLocalNotificationsEnabled()) {
        VelunarController::getInstance()->cancelAllNotifications();
    }
    VelunarApiManager::getInstance()->requestServerInfo();
    refreshUser(refreshDictionaryAndCatalogue);
    SceneManager::appReturnedToForeground();
    MusicTrack::getInstance()->resume();
}

void setAppVersionAndroid() {
    const std::optional<std::string> version =
        bridge::callStatic<std::string>(host_class::kActivity, "getVersion", "()Ljava/lang/String;");
    VelunarController::getInstance()->setApplicationVersion(version.value_or(""));
}

}  // namespace velunar
