/*
 * Runs the app against sample_server, which keeps accounts and sessions and sends mail, instead of
 * against fixed replies. The fixture's constructor points the deployment at that server, with the
 * same salt and captcha answer on both sides, and the helpers then sign in, register and sign out
 * through the screens. A sign-in is confirmed by userAfterRestart, which goes back to what is on
 * the disk and asks the server whom the stored cookie belongs to. The last test searches the log
 * and the files for the marked secrets.
 */
#include <filesystem>
#include <mutex>

#include "account/account_test.h"
#include "account/login_scene.h"
#include "core/deployment.h"
#include "core/json.h"
#include "core/local_storage.h"
#include "engine/net/cookie_jar.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "sample_server/server.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;
using sample_server::kSampleEmail;
using sample_server::kSampleName;

// Each secret has a mark by which it is found wherever it leaks, encoded or not.
constexpr char kMark[] = "MARKED";
// The spaces at both ends, the +, & and % and the Cyrillic letters must reach the server
// unchanged, or the sign-in fails.
constexpr char kPassword[] = " MARKED+пароль & 100% ";
constexpr char kToken[] = "MARKED-token/+=";

class SampleAccountTest : public AccountTest {
protected:
    SampleAccountTest() {
        setDeployment({.apiUrl = sample.apiUrl(),
                       .staticUrl = sample.staticUrl(),
                       .signingSalt = kSigningSalt,
                       .captchaAnswer = kCaptchaAnswer});
    }

    void signInByEmail(const std::string& email, const std::string& password) {
        openLogin("Вход");
        fillIn({email, password});
        tapText("Войти");
        finishRequests();
    }

    // The number of answers depends on the network: Google gives a token, Facebook adds a user id,
    // and VK an e-mail address too.
    void signInBy(const std::string& button, const char* hostClass, const auto&... answer) {
        openLogin(button);
        bridge::callNative(hostClass, "onLoginSuccess", answer...);
        finishRequests();
    }

    void registerAs(const std::string& email) {
        openLogin("Регистрация");
        fillIn({email});
        tapText("Зарегистрироваться");
        finishRequests();
    }

    void signOutInProfile() {
        openProfile();
        tap(exitIcon());
        host.answerAlert(AlertButton::Positive);
        finishRequests();
    }

    /// Keeps only what is on the disk, and gives the name of the user whom the server then recognises.
    std::string userAfterRestart() {
        CookieJar::getInstance()->reload();
        users().restoreCachedUser();
        // The result is read from the user info afterwards, so no callbacks are passed; an empty
        // name means that the server recognised nobody.
        users().requestUserInfo(kApiBaseUrl, {}, {});
        finishRequests();
        return users().getUserInfo().name;
    }

    void expectCatalogueOf(const std::string& name) {
        EXPECT_EQ(shownBlankScreen(), SceneType::Main);
        // A stack of one means that no login screen is left under the catalogue.
        EXPECT_EQ(SceneManager::getScenesStackSize(), 1);
        EXPECT_EQ(userAfterRestart(), name);
    }

    std::string lastMail() {
        const std::lock_guard lock(mailMutex_);
        return lastMail_;
    }

private:
    // Declared before sample: members are destroyed in reverse order, so the server is gone before
    // the mutex and the text that its mail callback uses.
    std::mutex mailMutex_;
    std::string lastMail_;

protected:
    sample_server::Server sample{{.signingSalt = kSigningSalt,
                                  .captchaAnswer = kCaptchaAnswer,
                                  .socialToken = kToken,
                                  .samplePassword = kPassword,
                                  .sendMail = [this](const std::string& /*to*/, const std::string& text) {
                                      const std::lock_guard lock(mailMutex_);
                                      lastMail_ = text;
                                  }}};
};

TEST_F(SampleAccountTest, AUserSignsInByEmailWritesToTheServiceAndSignsOut) {
    signInByEmail(kSampleEmail, "wrong");
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(Field(&ShownMessageBox::title, "Ошибка входа")));
    EXPECT_THAT(fieldTexts(), ElementsAre(kSampleEmail, "wrong"));

    signInByEmail(kSampleEmail, kPassword);
    expectCatalogueOf(kSampleName);
    EXPECT_THAT(takeMessageBoxes(), IsEmpty());

    openProfile();
    finishRequests();
    screenshot("profile-sample");
    tapText("Обратная связь");
    advance(0.8);
    fillIn({kSampleEmail, "Спасибо!"});
    tapText("Отправить");
    advance(0.8);
    EXPECT_EQ(lastMail(), "From anna@example.com: Спасибо!");

    const std::vector<std::string> cookies = CookieJar::getInstance()->snapshot().cookies;
    signOutInProfile();
    EXPECT_NE(find<LoginScene>(), nullptr);
    EXPECT_EQ(userAfterRestart(), "");
    EXPECT_THAT(CookieJar::getInstance()->snapshot().cookies, IsEmpty());

    // The session has ended on the server too, so a copy of the cookie is of no use.
    CookieJar::getInstance()->merge(CookieJar::getInstance()->snapshot(), cookies);
    // userAfterRestart reloads the jar from the disk, so the copied cookies have to be written
    // first.
    CookieJar::getInstance()->flush();
    EXPECT_EQ(userAfterRestart(), "");
    // Proves that the cookie was sent, so that the empty name above is the server's refusal and
    // not a missing cookie.
    EXPECT_THAT(sample.requestsTo("get_user_info").back().cookies, StartsWith("session="));
}

TEST_F(SampleAccountTest, EachSocialNetworkSignsInWithAGoodTokenOnly) {
    signInBy("Google+", host_class::kGoogleLogin, "forged");
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(kServerUnavailableBox));
    EXPECT_NE(find<LoginScene>(), nullptr);

    signInBy("Google+", host_class::kGoogleLogin, kToken);
    expectCatalogueOf("Гость из Google");
    signOutInProfile();
    signInBy("Facebook", host_class::kFacebookLogin, kToken, "42");
    expectCatalogueOf("Гость из Facebook");
    signOutInProfile();
    signInBy("ВКонтакте", host_class::kVkLogin, kToken, "7", "анна+vk@example.com");
    expectCatalogueOf("Гость из VK");
    EXPECT_EQ(users().getUserInfo().email, "анна+vk@example.com");
}

TEST_F(SampleAccountTest, ANewUserRegistersAndComesBackWithTheMailedPassword) {
    registerAs(kSampleEmail);
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(Field(&ShownMessageBox::title, "E-mail занят")));

    registerAs("борис+r&d@example.com");
    // The name of a new user is the part of the address before the at sign.
    expectCatalogueOf("борис+r&d");
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(FieldsAre(StartsWith("На ваш почтовый ящик"), "")));

    signOutInProfile();
    // The password is the last word of the mail: rfind finds the last space, and the text after it
    // is taken.
    signInByEmail("борис+r&d@example.com", lastMail().substr(lastMail().rfind(' ') + 1));
    expectCatalogueOf("борис+r&d");
}

TEST_F(SampleAccountTest, WordsSavedWithoutAnAccountGoToTheOneThatSignsIn) {
    const auto expectUploadOf = [&](const std::string& word, const std::function<void()>& signIn) {
        // The word is saved while nobody is signed in; the sign-in passed to the lambda must then
        // upload it.
        ASSERT_TRUE(LocalStorage::addWord(
            {.word = word, .part_of_speech = "noun", .translation = "слово", .post_id = 100101}));
        signIn();
        EXPECT_THAT(takeMessageBoxes(),
                    ElementsAre(FieldsAre("Словарь успешно синхронизирован с вашим аккаунтом", "Словарь")));
        EXPECT_THAT(LocalStorage::getWords(), IsEmpty());
        // Called for its side effect: it fetches the user info again, whose user_dictionary is
        // checked next.
        userAfterRestart();
        EXPECT_EQ(users().getUserInfo().user_dictionary, 1);
    };
    expectUploadOf("lighthouse", [&] { signInByEmail(kSampleEmail, kPassword); });
    signOutInProfile();
    expectUploadOf("storm", [&] { signInBy("Google+", host_class::kGoogleLogin, kToken); });
}

TEST_F(SampleAccountTest, NoSecretReachesTheLogOrAnyFileButTheCookieJar) {
    // Lets the server answer as usual and adds a marked key to the user info, so that this secret
    // is part of the search too.
    sample.setHook([](const sample_server::Request& request, const auto& answer) {
        sample_server::Reply reply = answer();
        if (request.path.ends_with("get_user_info.php")) {
            JsonDocument user(reply.body);
            user.edit().addObject("autologin").add("key", "MARKED-key");
            reply.body = user.toText();
        }
        return reply;
    });
    signInByEmail(kSampleEmail, "MARKED but wrong");
    EXPECT_THAT(shownTexts(), Each(Not(HasSubstr(kMark))));
    signInBy("ВКонтакте", host_class::kVkLogin, kToken, "7", "");
    signInByEmail(kSampleEmail, kPassword);
    // Without this the search could pass just because the key was never taken in.
    ASSERT_EQ(users().getUserInfo().autologin_key, "MARKED-key");
    Settings::getInstance()->flush();

    const std::string cookie = sample.requestsTo("get_user_info").back().cookies;
    // From session=abc this keeps abc. The session id bears no mark, so it is searched for by its
    // value.
    const std::string session = cookie.substr(cookie.find('=') + 1);
    EXPECT_THAT(logText(), Not(AnyOf(HasSubstr(kMark), HasSubstr(session))));
    std::vector<std::string> filesWithSession;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::writableDirectory())) {
        // Directories turn up in the walk too; what cannot be read counts as empty.
        const std::string content = files::read(entry.path()).value_or("");
        EXPECT_THAT(content, Not(HasSubstr(kMark))) << entry.path();
        if (content.find(session) != std::string::npos) {
            filesWithSession.push_back(entry.path().filename());
        }
    }
    EXPECT_THAT(filesWithSession, ElementsAre(HasSubstr("cookie")));
}

}  // namespace
}  // namespace test
