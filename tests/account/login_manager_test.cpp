/*
 * Checks the login manager against a test server and a test host: the exact form bodies it posts,
 * and what its callbacks report. A social attempt begins with startSocialLogin and goes on when
 * the test plays the host's answer through bridge::callNative, whereas the e-mail calls lead
 * straight to a request. The callbacks turn results into text and gather them in outcomes. Both
 * sentBody and takeOutcomes let pending requests finish first and then clear what they have read,
 * so the order of checks matters.
 */
#include "account/login_manager.h"

#include "account/account_test.h"
#include "core/md5.h"
#include "engine/bridge/platform.h"
#include "engine/storage/settings.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kAuth[] = "api/auth.php";
constexpr char kApplication[] = "&app_id=velunar&platform=android";
constexpr char kDevice[] = "&os_version=1.0&device_type=phone";

class LoginManagerTest : public AccountTest {
protected:
    LoginManagerTest() : AccountTest(kPhone) {
        // A reply without error_code counts as acceptance. The user info is needed as well, since
        // a sign-in fetches it before it reports success.
        server.reply(kAuth, "{}");
        server.reply("get_user_info.php", Account().toJson());
    }

    std::string sentBody() {
        finishRequests();
        const ReceivedRequest request = server.requestsTo(kAuth).at(0);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/api/auth.php");
        server.forgetRequests();
        return request.body;
    }

    /// "ok" or the error's title and message, for each callback since the last call.
    std::vector<std::string> takeOutcomes() {
        finishRequests();
        return std::exchange(outcomes, {});
    }

    ZudedeVuvorodLoginManager& client = *ZudedeVuvorodLoginManager::getInstance();
    std::vector<std::string> outcomes;
    const Callback onOk = [this] { outcomes.emplace_back("ok"); };
    const ErrorCallback onError = [this](const TE_Error& error) {
        outcomes.push_back(error.title + "|" + error.message);
    };
};

std::string signatureOf(const std::string& values) {
    return "&sig=" + MD5Namespace::md5(values + AppTest::kSigningSalt);
}

TEST_F(LoginManagerTest, EachNetworkSendsItsOwnFieldsSignedBeforeEncoding) {
    client.startSocialLogin(SocialType::Vk, onOk, onError);
    // Each value holds a character that changes under encoding, so a signature taken from the
    // encoded text would not match.
    bridge::callNative(host_class::kVkLogin, "onLoginSuccess", "t&1", "7 7", "a+b@c.ru");
    EXPECT_EQ(sentBody(), std::string("network=vk&soc_user_id=7%207&email=a%2Bb%40c.ru") + kApplication +
                              "&access_token=t%261" + kDevice + signatureOf("t&17 7a+b@c.ru"));

    client.startSocialLogin(SocialType::Facebook, onOk, onError);
    bridge::callNative(host_class::kFacebookLogin, "onLoginSuccess", "token", "42");
    EXPECT_EQ(sentBody(), std::string("network=fb&soc_user_id=42") + kApplication + "&access_token=token" +
                              kDevice + signatureOf("token42"));

    client.startSocialLogin(SocialType::Google, onOk, onError);
    bridge::callNative(host_class::kGoogleLogin, "onLoginSuccess", "4/code");
    EXPECT_EQ(sentBody(), std::string("network=google") + kApplication + "&code=4%2Fcode" + kDevice +
                              signatureOf("4/code"));

    EXPECT_THAT(takeOutcomes(), ElementsAre("ok", "ok", "ok"));
    // The flag has to come from what was stored, not from what is still in memory.
    Settings::getInstance()->reload();
    EXPECT_TRUE(Settings::getInstance()->getBool("social_login_finished"));
}

TEST_F(LoginManagerTest, EmailFormsEncodeWhatWasTypedAndNameTheDevice) {
    // The letter я becomes its two UTF-8 bytes, %D1%8F; the space, & and = follow as %20, %26 and
    // %3D. No signature is appended here.
    client.startEmailLogin("a+b@c.ru", "я &=", onOk, onError);
    EXPECT_EQ(sentBody(),
              std::string("email=a%2Bb%40c.ru&password=%D1%8F%20%26%3D") + kApplication + kDevice);

    // The leading space is kept, as %20, and the second argument does not show up in the body: the
    // captcha answer takes its place.
    client.startRegister(" a@c.ru", "never sent", onOk, onError);
    EXPECT_EQ(sentBody(), std::string("email=%20a%40c.ru&captcha=test-captcha") + kApplication + kDevice);

    // 6.12 inches across, though only 3 inches high.
    setDeviceInfo({.dpi = 240});
    client.startEmailLogin("", "", onOk, onError);
    EXPECT_THAT(sentBody(), EndsWith("&device_type=tablet"));
}

TEST_F(LoginManagerTest, ASignInReloadsTheDictionaryAndARegistrationDoesNot) {
    client.startRegister("a@c.ru", "", onOk, onError);
    EXPECT_THAT(takeOutcomes(), ElementsAre("ok"));
    EXPECT_THAT(server.requestsTo("mywords.php"), IsEmpty());

    client.startEmailLogin("a@c.ru", "secret", onOk, onError);
    finishRequests();
    client.sendSocialInfoToServer(SocialType::Google, "code", "", onOk, onError, "");
    EXPECT_THAT(takeOutcomes(), ElementsAre("ok", "ok"));
    EXPECT_THAT(server.requestsTo("mywords.php"), SizeIs(2));
}

TEST_F(LoginManagerTest, AnyErrorCodeIsARefusal) {
    // The second string is how the registration's outcome begins, as title|message. The codes 5
    // and null have no text of their own and get an empty title, yet the mere presence of
    // error_code makes them refusals.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"error_code":"bad_captcha"})", "Неправильный ввод|Вы неправильно ввели цифры"},
        {R"({"error_code":"email_used"})", "E-mail занят|Введённый вами почтовый адрес"},
        {R"({"error_code":5})", "|Ошибка регистрации"},
        {R"({"error_code":null})", "|Ошибка регистрации"},
    };
    for (const auto& [reply, registrationError] : cases) {
        server.reply(kAuth, reply);
        client.startRegister("a@c.ru", "", onOk, onError);
        client.startEmailLogin("a@c.ru", "secret", onOk, onError);
        EXPECT_THAT(takeOutcomes(), ElementsAre(StartsWith(registrationError), StartsWith("Ошибка входа|")))
            << reply;
    }
    EXPECT_FALSE(users().isAuthorized());
}

TEST_F(LoginManagerTest, OnlyTheHostsFirstAnswerToAnAttemptCounts) {
    const auto answerInEveryWay = [] {
        bridge::callNative(host_class::kFacebookLogin, "onLoginSuccess", "token", "42");
        bridge::callNative(host_class::kFacebookLogin, "onLoginError");
        bridge::callNative(host_class::kFacebookLogin, "onLoginCancel");
    };
    answerInEveryWay();
    EXPECT_THAT(takeOutcomes(), IsEmpty());

    client.startSocialLogin(SocialType::Facebook, onOk, onError);
    bridge::callNative(host_class::kFacebookLogin, "onLoginCancel");
    answerInEveryWay();
    // A cancel is reported as an error with empty title and message, hence the lone bar; the three
    // answers after it add nothing.
    EXPECT_THAT(takeOutcomes(), ElementsAre("|"));

    client.startSocialLogin(SocialType::Facebook, onOk, onError);
    bridge::callNative(host_class::kFacebookLogin, "onLoginSuccess", "token", "42");
    answerInEveryWay();
    EXPECT_THAT(takeOutcomes(), ElementsAre("ok"));
    // Counts over the whole test: the success that came before any attempt and the one that came
    // after the cancel sent nothing.
    EXPECT_THAT(server.requestsTo(kAuth), SizeIs(1));
}

TEST_F(LoginManagerTest, AnUnknownNetworkDoesNothing) {
    client.startSocialLogin(SocialType{3}, onOk, onError);
    EXPECT_THAT(takeOutcomes(), IsEmpty());
    EXPECT_THAT(host.callsTo("startLogin"), IsEmpty());
}

}  // namespace
}  // namespace test
