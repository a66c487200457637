/*
 * Checks how the current user is signed in, cached and signed out as the server's replies arrive.
 * A reply is prepared, the request sent and then finished, after which the tests compare the user
 * in memory, the user_info file, the shown screen and what the callbacks and the sign-out listener
 * recorded. The later tests let a sign-out and a request for the user overlap, where the order of
 * the replies matters.
 */
#include "core/user_manager.h"

#include "core/deployment.h"
#include "core/string_utils.h"
#include "engine/storage/files.h"
#include "support/app_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

constexpr char kUserInfo[] = "get_user_info.php";

class UserManagerTest : public test::AppTest {
public:
    UserManagerTest() {
        // Gives the tests a screen to lose, so that being sent to the login screen can be seen.
        SceneManager::loadScene(SceneType::Main);
        users.addSignOutListener([this] { ++signOutsHeard; });
    }

    void requestUserInfo(bool immediate = false) {
        users.requestUserInfo(kApiBaseUrl, onOk, onError, immediate);
    }

    // The reply is registered before the request is sent, and on return the callbacks have run.
    void refreshWith(const std::string& body, int status = 200) {
        server.reply(kUserInfo, body, status);
        requestUserInfo();
        finishRequests();
    }

    ZudedeVuvorodAPIManager& users = *ZudedeVuvorodAPIManager::getInstance();
    int signOutsHeard = 0;
    int successes = 0;
    std::vector<TE_Error> errors;
    Callback onOk = [this] { ++successes; };
    ErrorCallback onError = [this](const TE_Error& error) { errors.push_back(error); };
};

TEST_F(UserManagerTest, AKnownUserIsKeptForTheNextRunWithoutTheLoginKey) {
    refreshWith(R"({"id":12,"autologin":{"key":"secret","expire":4102444800},"name":"Анна",)"
                R"("is_admin":true,"is_tester":1,"email":"a@b.ru","other":[1]})");

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(server.requests().at(0).target,
              "/api/battle/get_user_info.php" + TavrikStringUtils::statsString(false));
    // The number 1 for is_tester does not count as true; is_admin, a real true, does.
    EXPECT_THAT(users.getUserInfo(),
                FieldsAre(12, 0, true, false, "Анна", "a@b.ru", 0, 0, "", "", "secret", "4102444800"));
    // The file keeps the reply's fields in their order, even the unknown one, but leaves out
    // autologin.
    EXPECT_EQ(files::read(dataPath("user_info")),
              R"({"id":12,"name":"Анна","is_admin":true,"is_tester":1,"email":"a@b.ru","other":[1]})");

    // Reads the file back as a new run would; the key and its expiry are now empty.
    users.restoreCachedUser();
    EXPECT_TRUE(users.isAuthorized());
    EXPECT_THAT(users.getUserInfo(), FieldsAre(12, 0, true, false, "Анна", "a@b.ru", 0, 0, "", "", "", ""));
}

TEST_F(UserManagerTest, ACachedFileWithoutAUserSignsNobodyIn) {
    // In turn: empty, cut short, not an object, an id that is a string, and a valid id beside an
    // error field.
    for (const char* text :
         {"", R"({"id":12)", "[]", R"({"id":"12","name":"x"})", R"({"id":12,"error":0})"}) {
        files::write(dataPath("user_info"), text);
        users.restoreCachedUser();
        EXPECT_FALSE(users.isAuthorized()) << text;
        EXPECT_EQ(users.getUserInfo().name, "");
    }
}

TEST_F(UserManagerTest, OutagesSignNobodyOut) {
    signIn();
    // With status 503 the error in the body does not end the session, and neither does a body that
    // is not JSON. Compare the next test, where well-formed replies do.
    refreshWith(R"({"error":"busy"})", 503);
    refreshWith("<html>");
    host.goOffline();
    requestUserInfo();

    EXPECT_THAT(errors, ElementsAre(kServerUnavailableError, kServerUnavailableError, kNoConnectionError));
    EXPECT_TRUE(users.isAuthorized());
    EXPECT_TRUE(files::exists(dataPath("user_info")));
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
}

TEST_F(UserManagerTest, AUserWhomTheServerForgotIsSentToTheLoginScreen) {
    const std::string replies[] = {R"({"id":12,"error":"no session"})", R"({"id":"12"})",
                                   std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& reply : replies) {
        signIn();
        // The round before ended on the login screen, so Main is loaded again to show that this
        // reply causes the change.
        SceneManager::loadScene(SceneType::Main);
        refreshWith(reply);

        EXPECT_FALSE(users.isAuthorized());
        EXPECT_FALSE(files::exists(dataPath("user_info")));
        EXPECT_EQ(shownBlankScreen(), SceneType::Login);
    }
    EXPECT_THAT(errors, AllOf(SizeIs(3), Each(kServerUnavailableError)));
    EXPECT_EQ(signOutsHeard, 3);
}

TEST_F(UserManagerTest, AGuestKeepsTheScreenAndIsNotSignedOut) {
    // Nobody was signed in, so the failure is reported without a sign-out or a change of screen.
    refreshWith(R"({"id":-1})");

    EXPECT_THAT(errors, ElementsAre(kServerUnavailableError));
    EXPECT_FALSE(users.isAuthorized());
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
    EXPECT_EQ(signOutsHeard, 0);
}

TEST_F(UserManagerTest, AReplyForAnotherAccountSignsTheFormerOut) {
    signIn({.id = 12});
    refreshWith(R"({"id":12})");
    EXPECT_EQ(signOutsHeard, 0);

    // Another id ends the former session first, which the listener hears, and then signs in the
    // new user.
    refreshWith(R"({"id":13})");
    EXPECT_EQ(signOutsHeard, 1);
    EXPECT_TRUE(users.isAuthorized());
    EXPECT_EQ(users.getUserInfo().id, 13);
}

TEST_F(UserManagerTest, SigningOutDoesNotWaitForTheServer) {
    signIn();
    users.logout(kApiBaseUrl, onOk, onError);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(signOutsHeard, 1);
    EXPECT_FALSE(users.isAuthorized());

    // Success was already reported before any reply; the failed request now reports an error as
    // well.
    finishRequests();
    EXPECT_EQ(server.requests().at(0).target, "/signin?action=logout&redirect_to=/mobauth");
    EXPECT_THAT(errors, ElementsAre(kServerUnavailableError));
}

TEST_F(UserManagerTest, AReplyAskedForBeforeASignOutSignsNobodyIn) {
    signIn();
    requestUserInfo();
    // The sign-out gets no callbacks, so the one error recorded below belongs to the earlier
    // request.
    users.logout(kApiBaseUrl, {}, {});
    finishRequests();

    EXPECT_FALSE(users.isAuthorized());
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(errors, ElementsAre(kServerUnavailableError));
}

TEST_F(UserManagerTest, ALateSignOutReplyEndsTheOldSessionButNotTheNext) {
    server.reply("signin", "");
    // The first round signs the same account in again, the second another one.
    for (const int nextId : {12, 13}) {
        signIn({.id = 12});
        // Keeps back the reply to the sign-out until the next sign-in has overtaken it.
        server.hold("signin");
        users.logout(kApiBaseUrl, {}, onError);
        server.reply(kUserInfo, test::Account{.id = nextId}.toJson());
        requestUserInfo(true);
        runUntil([&] { return users.isAuthorized(); });
        server.release("signin");
        finishRequests();

        // The late reply ends the session of account 12, which it was meant for, but leaves 13
        // signed in.
        EXPECT_EQ(users.isAuthorized(), nextId == 13);
    }
}

}  // namespace
}  // namespace velunar
