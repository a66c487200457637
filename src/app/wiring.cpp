/*
 * Connects the parts of the program at launch: it tells `SceneManager` which class stands for
 * which `SceneType`, lets the classes that the host calls register their native functions, and
 * hooks clean-up onto sign-out. `VelunarApplication::onLaunch` runs it ahead of `loadFirstScene`,
 * which needs the screens to be known.
 */
#include "app/wiring.h"

#include "account/email_login_scene.h"
#include "account/feedback_scene.h"
#include "account/login_scene.h"
#include "account/registration_scene.h"
#include "account/social_bridge.h"
#include "core/back_key.h"
#include "core/connection_status.h"
#include "core/scene_manager.h"
#include "core/user_manager.h"
#include "player/audio_player.h"
#include "player/view_scene.h"
#include "screens/about_film_scene.h"
#include "screens/about_scene.h"
#include "screens/about_serial_scene.h"
#include "screens/light_scene.h"
#include "screens/main_scene.h"
#include "screens/search_scene.h"
#include "screens/select_chapter_scene.h"
#include "screens/start_empty_scene.h"
#include "vocabulary/dictionary_scene.h"
#include "vocabulary/phrase_audio.h"
#include "vocabulary/word_client.h"

namespace velunar {
namespace {

// Pairs each type with a class at compile time, which is why this file includes every screen's
// header. A new screen needs its line here before `SceneManager` can know it by its type.
void registerScreens() {
    SceneManager::registerScreen<LoginScene>(SceneType::Login);
    SceneManager::registerScreen<VelunarLoginEmailScene>(SceneType::LoginEmail);
    SceneManager::registerScreen<VelunarLoginRegistrationScene>(SceneType::Registration);
    SceneManager::registerScreen<VelunarSelectChapterScene>(SceneType::SelectChapter);
    SceneManager::registerScreen<VelunarLightScene>(SceneType::LightSerial);
    SceneManager::registerScreen<VelunarMainScene>(SceneType::Main);
    SceneManager::registerScreen<VelunarViewScene>(SceneType::Player);
    SceneManager::registerScreen<VelunarAboutScene>(SceneType::About);
    SceneManager::registerScreen<StartEmptyScene>(SceneType::StartEmpty);
    SceneManager::registerScreen<VelunarDictionaryScene>(SceneType::Dictionary);
    SceneManager::registerScreen<FeedbackScene>(SceneType::Feedback);
    SceneManager::registerScreen<VelunarAboutDedodAcene>(SceneType::AboutFilm);
    SceneManager::registerScreen<VelunarAboutSerialScene>(SceneType::AboutSerial);
    SceneManager::registerScreen<VelunarSearchScene>(SceneType::Search);
}

// Runs before any scene exists, so a screen that starts a sign-in or a sound already finds the
// host able to answer.
void defineNativeEntries() {
    BackKeyAndroidHelper::defineNativeEntries();
    ConnectionStatusHelper::defineNativeEntries();
    AudioPlayer::defineNativeEntries();
    SocialBridge::defineNativeEntries();
}

// The listeners capture nothing and look their singletons up when the sign-out comes. Nothing here
// removes them, so a second call would add each of them again.
void addSignOutListeners() {
    ZudedeVuvorodAPIManager::getInstance()->addSignOutListener(
        [] { VideoDictionaryWordInfoAPIManager::getInstance()->forgetAddedMarks(); });
    // The former user's words are not spoken on into the login screen, nor when their download comes later.
    ZudedeVuvorodAPIManager::getInstance()->addSignOutListener(
        [] { AudioFragmentPlayManager::getInstance()->silence(); });
}

}  // namespace

void wireSubsystems() {
    registerScreens();
    defineNativeEntries();
    addSignOutListeners();
}

}  // namespace velunar
