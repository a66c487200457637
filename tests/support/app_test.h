#pragma once

#include <optional>
#include <string>

#include "core/scene_manager.h"
#include "support/engine_test.h"

namespace test {

struct Account {
    int id = 12;
    std::string name = "Анна";
    std::string email = "anna@example.com";

    /// As the server describes the user.
    std::string toJson() const;
};

/// Stands in for a screen that the test is not about. Its back key pops it, or else shows the home screen.
class BlankScreen : public velunar::Screen {
public:
    explicit BlankScreen(velunar::SceneType type) : type(type) {}

    void androidBackKeyCallback() override;

    const velunar::SceneType type;
};

/// The application's core on the engine: the base scene is built and its stack is empty, the API lies at
/// `server.url()` and static content under `server.url("static")`, and nobody is signed in.
/// Every type of screen is a `BlankScreen` until the test names a real one.
class AppTest : public EngineTest {
public:
    static constexpr char kSigningSalt[] = "test-salt";
    static constexpr char kCaptchaAnswer[] = "test-captcha";

    /// As if the user had been signed in since an earlier run; no request is sent. The server knows the
    /// user from now on.
    void signIn(const Account& account = {});

    /// Tells the sign-out listeners, but not the server.
    void signOut();

    /// The host's back key, and the frame after it.
    void pressBack();

    template <typename T>
    static void useScreen(velunar::SceneType type) {
        velunar::SceneManager::registerScreen<T>(type);
    }
    static void useBlankScreen(velunar::SceneType type);

    /// Makes `T` the screen of that type and pushes it.
    template <typename T>
    static T* pushScreen(velunar::SceneType type) {
        useScreen<T>(type);
        velunar::SceneManager::pushScene(type);
        return dynamic_cast<T*>(velunar::SceneManager::getCurrLayer());
    }

    /// The type of the front-most blank screen that is shown, which tells where the application went.
    static std::optional<velunar::SceneType> shownBlankScreen();

protected:
    AppTest();
    explicit AppTest(const Device& device);

private:
    void startCore();
};

}  // namespace test
