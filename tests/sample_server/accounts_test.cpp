/*
 * Signs in, registers and changes a user's marks over HTTP, then checks the answers, the mails and
 * the state file of the sample server. authenticate gives back an error, empty on success, and
 * userId tells whom the present cookie stands for. A restart makes the server read its state file
 * again, so whatever a test still finds after it had been saved.
 */
#include <fstream>

#include "sample_server/content/table.h"
#include "sample_server/secrets.h"
#include "sample_server/server_fixture.h"

namespace sample_server {
namespace {

using AccountsTest = SampleServerTest;
using namespace testing;

TEST_F(AccountsTest, ASessionLastsFromTheRightPasswordToSigningOut) {
    EXPECT_NE(authenticate({{"email", kSampleEmail}, {"password", "guess"}}), "");
    EXPECT_EQ(userId(), std::nullopt);

    signIn();
    restart();
    EXPECT_EQ(userId(), kSampleUserId);

    get("/signin?action=logout&redirect_to=/mobauth");
    EXPECT_EQ(userId(), std::nullopt) << "the old cookie must be dead";
}

TEST_F(AccountsTest, RegistrationMailsAPasswordThatTheStateFileDoesNotHold) {
    EXPECT_EQ(authenticate({{"email", "ivan@example.com"}, {"captcha", "guess"}}), "bad_captcha");
    // Addresses are compared without regard to capitals, so this one is taken. Refused attempts
    // use up no id, as the next user gets 2.
    EXPECT_EQ(authenticate({{"email", "ANNA@example.com"}, {"captcha", "captcha"}}), "email_used");
    // A bare plus in a form means a space; the mail below shows that the address arrives whole.
    EXPECT_EQ(authenticate({{"email", "ivan+1@example.com"}, {"captcha", "captcha"}}), "");
    EXPECT_EQ(userId(), 2);

    ASSERT_THAT(mails, ElementsAre(StartsWith("ivan+1@example.com ")));
    const std::string password = split(mails.front(), ' ').back();
    EXPECT_EQ(authenticate({{"email", "ivan+1@example.com"}, {"password", password}}), "");
    // Neither the password, the last word of the mail, nor the session's token, the end of the
    // cookie, may be readable in the file.
    EXPECT_THAT(readFile(options.stateFile),
                Not(AnyOf(HasSubstr(password), HasSubstr(split(cookie, '=').back()))));
}

TEST_F(AccountsTest, SocialSignInNeedsTheTokenAndItsSignature) {
    // The signature covers the token, the user id, the address and the salt, in this order. With a
    // wrong salt it fails itself; with a wrong token it holds, and the token is refused.
    const auto signInByVk = [&](const std::string& token, const std::string& salt) {
        return authenticate({{"network", "vk"},
                             {"access_token", token},
                             {"soc_user_id", "7"},
                             {"email", kSampleEmail},
                             {"sig", md5Hex(token + "7" + kSampleEmail + salt)}});
    };
    EXPECT_EQ(signInByVk("token", "guess"), "bad_signature");
    EXPECT_EQ(signInByVk("guess", "salt"), "bad_token");
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(signInByVk("token", "salt"), "");
        EXPECT_EQ(userId(), 2) << "naming an address must not open its owner's account";
    }
    EXPECT_EQ(authenticate({{"network", "google"}, {"code", "token"}, {"sig", md5Hex("tokensalt")}}), "");
    EXPECT_EQ(userId(), 3);
}

TEST_F(AccountsTest, SecretsThatWereNotSetLetNobodyIn) {
    // Leaves the secrets unset. A blank field would equal an unset secret in a plain comparison,
    // so an unset one has to count as no match.
    options = {};
    restart();
    EXPECT_NE(authenticate({{"email", kSampleEmail}, {"password", ""}}), "");
    EXPECT_NE(authenticate({{"email", "ivan@example.com"}, {"captcha", ""}}), "");
    EXPECT_NE(authenticate({{"network", "fb"}, {"access_token", ""}, {"sig", md5Hex("")}}), "");
}

TEST_F(AccountsTest, MarksProgressAndWordsAreTheUsersOwnAndOutliveTheServer) {
    EXPECT_EQ(statusOf("/api2/dedoda/toggleLike?movie_id=2"), status::kUnauthorized);
    signIn();
    const rapidjson::Document series = get("/api2/dedoda/getInfo?slug=the-last-lighthouse");
    const int episode = series["info"]["seasons"]["2"]["episodes"][2]["ID"].GetInt();
    const int oldStamp = get("/api/dict2/get_dict_ts.php")["ts"].GetInt();
    get("/api2/dedoda/toggleLike?movie_id=2");
    get("/api2/dedoda/toggleLike?movie_id=3");
    // The second toggle takes the mark off again, so only film 2 stays a favourite.
    EXPECT_EQ(get("/api2/dedoda/toggleLike?movie_id=3")["is_favorite"].GetInt(), 0);
    get("/api2/dedoda/updateProgress?movie_id=2&tc=5");
    get(concat("/api2/dedoda/updateProgress?movie_id=1&tc=12&episode_id=", episode));
    get("/api/dict2/add.php?word=found&translation=a&part_of_speech=verb");
    get("/api/dict2/add.php?word=find&translation=b%22&part_of_speech=verb");
    restart();

    const rapidjson::Document liked = get("/api2/dedoda/getList?filter=favorites");
    ASSERT_EQ(liked.Size(), 1u);
    EXPECT_EQ(liked[0]["movie_id"].GetInt(), 2);
    const rapidjson::Document history = get("/api2/dedoda/getList?filter=history");
    ASSERT_EQ(history.Size(), 2u);
    // The latest progress comes first: the episode was reported after film 2.
    EXPECT_THAT((std::array{history[0]["season"].GetInt(), history[0]["episode"].GetInt(),
                            history[0]["tc"].GetInt()}),
                ElementsAre(2, 3, 12));
    const rapidjson::Document dictionary = get("/api/dict2/mywords.php?count=-1");
    EXPECT_GT(dictionary["ts"].GetInt(), oldStamp);
    // found and find make one entry with the later translation, whose quote mark, sent as %22, has
    // outlived the restart.
    ASSERT_EQ(dictionary["words"].Size(), 1u);
    EXPECT_EQ(textOf(dictionary["words"][0]["translation"]), "b\"");
    EXPECT_EQ(get("/api/dict/wordinfo.php?word=found")["is_word_added"].GetInt(), 1);

    authenticate({{"email", "ivan@example.com"}, {"captcha", "captcha"}});
    EXPECT_TRUE(get("/api2/dedoda/getList?filter=favorites").Empty());
    EXPECT_TRUE(get("/api/dict2/mywords.php")["words"].Empty());
}

TEST_F(AccountsTest, ASeriesIsWatchedWhenItsLastEpisodeIs) {
    signIn();
    const rapidjson::Document series = get("/api2/dedoda/getInfo?slug=rainy-street");
    std::vector<int> answers;
    for (const auto& episode : series["info"]["seasons"]["1"]["episodes"].GetArray()) {
        answers.push_back(get(concat("/api2/dedoda/toggleWatched?watched=1&post_id=", episode["ID"].GetInt(),
                                     "&movie_id=", series["info"]["movie_id"].GetInt()))["is_watched"]
                              .GetInt());
    }
    // The answer speaks of the series, not the episode, so it stays 0 until the third and last
    // one.
    EXPECT_THAT(answers, ElementsAre(0, 0, 1));
}

TEST_F(AccountsTest, AChangeThatCannotBeSavedFailsAndIsNotKept) {
    signIn();
    // Takes away the place of the state file, so the next save fails; the mark must then be gone
    // from memory too.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(statusOf("/api2/dedoda/toggleLike?movie_id=2"), status::kServerError);
    EXPECT_TRUE(get("/api2/dedoda/getList?filter=favorites").Empty());
}

TEST_F(AccountsTest, ADamagedStateFileIsNotOverwritten) {
    // Broken off, an object instead of a list, and an id that is a string.
    for (const char* damaged : {"[{", "{}", R"([{"id":"1"}])"}) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the restart.
        std::ofstream(options.stateFile) << damaged;
        EXPECT_THROW(restart(), std::runtime_error);
        EXPECT_EQ(readFile(options.stateFile), damaged);
    }
}

TEST_F(AccountsTest, FeedbackIsMailed) {
    client->Post("/api/feedback/feedback.php?app=velunar",
                 httplib::MultipartFormDataItems{{"email", "ivan@example.com"}, {"text", "Спасибо!"}});
    EXPECT_THAT(mails, ElementsAre(HasSubstr("ivan@example.com: Спасибо!")));
}

}  // namespace
}  // namespace sample_server
