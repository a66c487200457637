#include "support/app_test.h"

#include "core/back_key.h"
#include "core/connection_status.h"
#include "core/deployment.h"
#include "core/host_services.h"
#include "core/json.h"
#include "core/user_manager.h"
#include "engine/storage/files.h"

namespace test {
using namespace engine;
using namespace velunar;

std::string Account::toJson() const {
    JsonDocument user = JsonDocument::emptyObject();
    user.edit().add("id", id);
    user.edit().add("name", name);
    user.edit().add("email", email);
    return user.toText();
}

void BlankScreen::androidBackKeyCallback() {
    if (SceneManager::getScenesStackSize() > 1) {
        SceneManager::popScene();
    } else {
        goHomeAndroid();
    }
}

AppTest::AppTest() {
    startCore();
}

AppTest::AppTest(const Device& device) : EngineTest(device) {
    startCore();
}

void AppTest::startCore() {
    setDeployment({.apiUrl = server.url(),
                   .staticUrl = server.url("static"),
                   .signingSalt = kSigningSalt,
                   .captchaAnswer = kCaptchaAnswer});
    BackKeyAndroidHelper::defineNativeEntries();
    ConnectionStatusHelper::defineNativeEntries();
    for (int type = static_cast<int>(SceneType::Login); type <= static_cast<int>(SceneType::Search); ++type) {
        useBlankScreen(static_cast<SceneType>(type));
    }
    SceneManager::initBaseScene();
}

void AppTest::signIn(const Account& account) {
    server.reply("get_user_info.php", account.toJson());
    ASSERT_TRUE(files::write(dataPath("user_info"), account.toJson()));
    ZudedeVuvorodAPIManager::getInstance()->restoreCachedUser();
}

void AppTest::signOut() {
    server.reply("get_user_info.php", R"({"id":-1})");
    ZudedeVuvorodAPIManager::getInstance()->setUnauthorized();
}

void AppTest::pressBack() {
    host.pressBack();
    runFrame();
}

void AppTest::useBlankScreen(SceneType type) {
    SceneManager::registerScreen(type, [type] { return make<BlankScreen>(type); });
}

std::optional<SceneType> AppTest::shownBlankScreen() {
    const BlankScreen* const screen = find<BlankScreen>();
    return screen ? std::optional(screen->type) : std::nullopt;
}

}  // namespace test
