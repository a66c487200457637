/*
 * Tests the feedback screen and the file in which messages wait when they cannot be uploaded. The
 * fixture signs a user in and has the server accept uploads; a test then sends through the screen,
 * or fills the queue directly with `queue` and empties it with `resend`. The two `takeUploads`
 * helpers forget the requests they return, so each check covers what arrived since the one before.
 * Queues belong to a user, which is why many tests switch accounts between steps.
 */
#include "account/account_test.h"
#include "account/feedback_helper.h"
#include "account/feedback_scene.h"
#include "core/string_utils.h"
#include "engine/net/cookie_jar.h"
#include "engine/storage/files.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kPath[] = "api/feedback/feedback.php";
constexpr char kEmail[] = "anna@example.com";
const ShownMessageBox kNotSentBox{"Не удалось отправить сообщение", "Ошибка"};

std::string partOf(const ReceivedRequest& request, const std::string& name) {
    const auto part = std::ranges::find(request.parts, name, &FormPart::name);
    // A missing part reads as empty text, so a comparison with "" cannot tell the two apart.
    return part == request.parts.end() ? "" : part->content;
}

class FeedbackTest : public AccountTest {
protected:
    FeedbackTest() {
        signIn();
        server.reply(kPath, "{}");
        SceneManager::loadScene(SceneType::Main);
    }

    void open() {
        SceneManager::showSceneFromBottom(SceneType::Feedback);
        advance(0.8);
    }

    /// True if that closed the screen.
    bool send(const std::string& email, const std::string& text) {
        fillIn({email, text});
        tapText("Отправить");
        // Time for the upload and for the screen to leave. If the screen is still found after
        // that, the message was not accepted.
        advance(0.8);
        return find<FeedbackScene>() == nullptr;
    }

    void queue(const std::string& text) {
        host.goOffline();
        // Being offline sends the message to the queue file, and that counts as success. The host
        // goes online again at once, so that a later `resend` can reach the server.
        EXPECT_TRUE(FeedbackHelper::sendFeedback(server.url(kPath), kEmail, text, "line"));
        host.goOnline();
    }

    /// Lets the resend run to its end.
    void resend() {
        FeedbackHelper::sendUnsendedFeedback();
        finishRequests();
    }

    /// The texts that reached the server since the last call.
    std::vector<std::string> takeUploads() {
        std::vector<std::string> texts;
        for (const ReceivedRequest& request : server.requestsTo(kPath)) {
            texts.push_back(partOf(request, "text"));
        }
        server.forgetRequests();
        return texts;
    }

    /// The jar holds a session cookie named after the user, as a sign-in leaves it.
    static void startSession(const std::string& user) {
        CookieJar& jar = *CookieJar::getInstance();
        // The cookie of the former user has to go first, or the jar could hold two sessions.
        jar.clear();
        // A line in the Netscape cookie format: domain, subdomain flag, path, secure flag, expiry,
        // name and value, parted by tabs. The expiry of 0 marks a session cookie. For "anna" the
        // server then sees "session=anna".
        jar.merge(jar.snapshot(), {"127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\t" + user});
    }

    /// Each upload since the last call, as its text and the session it went in.
    std::vector<std::pair<std::string, std::string>> takeUploadsWithSessions() {
        std::vector<std::pair<std::string, std::string>> uploads;
        for (const ReceivedRequest& request : server.requestsTo(kPath)) {
            uploads.emplace_back(partOf(request, "text"), request.header("cookie"));
        }
        server.forgetRequests();
        return uploads;
    }

    // The file name ends in the id of the user, 12 for a plain `signIn()`. Without an account the
    // ending is -1.
    const std::string queueFile = dataPath("unsendedFeedback12");
};

TEST_F(FeedbackTest, AMessageIsUploadedAsTypedAndOnlyOnce) {
    open();
    // The address of the account is already filled in.
    EXPECT_THAT(fieldTexts(), ElementsAre(kEmail, ""));
    screenshot("feedback-empty");
    // The plus, the ampersand, the outer space and the line break would each be changed by
    // trimming or by a wrong encoding.
    fillIn({"a+b@example.com", " Привет & пока\n"});
    screenshot("feedback");
    tapText("Отправить");
    // No time passes between the taps, so the second one hits a screen that is still sending. It
    // must not cause a second upload.
    tapText("Отправить");
    EXPECT_EQ(Keyboard::get().focus(), nullptr);
    advance(0.8);

    EXPECT_EQ(find<FeedbackScene>(), nullptr);
    ASSERT_THAT(server.requestsTo(kPath), SizeIs(1));
    const ReceivedRequest upload = server.requestsTo(kPath)[0];
    EXPECT_EQ(upload.target, std::string("/") + kPath + TavrikStringUtils::statsString(false));
    EXPECT_EQ(partOf(upload, "email"), "a+b@example.com");
    EXPECT_EQ(partOf(upload, "text"), " Привет & пока\n");
    // The two escaped bytes are a no-break space in UTF-8, which stands between the label and the
    // address of the user's page.
    EXPECT_THAT(partOf(upload, "platform"),
                EndsWith("\nСтраница пользователя:\xC2\xA0" + server.url("user/12\n")));
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(Field(&ShownMessageBox::title, "Сообщение отправлено")));
}

TEST_F(FeedbackTest, BadInputIsNamedAndTheBackKeyLeaves) {
    open();
    EXPECT_FALSE(send("", ""));
    // This address has no dot after the at sign. The text is empty as well, so the expected box
    // also shows that the address is checked before the text.
    EXPECT_FALSE(send("anna@example", ""));
    EXPECT_FALSE(send(kEmail, ""));
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(kMissingEmailBox, kMalformedEmailBox,
                                                FieldsAre("Пожалуйста, введите текст сообщения.", "")));
    pressBack();
    advance(0.8);
    EXPECT_EQ(find<FeedbackScene>(), nullptr);
    EXPECT_THAT(takeUploads(), IsEmpty());
}

TEST_F(FeedbackTest, AMessageThatIsNeitherUploadedNorQueuedStaysOnTheScreen) {
    open();
    // The server is reached but refuses, and such a message is not put in the queue.
    server.reply(kPath, "", 500);
    EXPECT_FALSE(send(kEmail, "долгий рассказ"));
    EXPECT_FALSE(files::exists(queueFile));

    host.goOffline();
    // A directory in the place of the queue file makes writing it fail, so the offline message can
    // be neither sent nor stored.
    ASSERT_TRUE(files::createDirectory(queueFile));
    EXPECT_FALSE(send(kEmail, "долгий рассказ"));

    EXPECT_THAT(takeMessageBoxes(), ElementsAre(kNotSentBox, kNotSentBox));
    EXPECT_THAT(fieldTexts(), ElementsAre(kEmail, "долгий рассказ"));
}

TEST_F(FeedbackTest, OfflineMessagesAreQueuedSilentlyEvenWithoutAnAccount) {
    signOut();
    host.goOffline();
    // A single space counts as text; the screen turns away just the empty message.
    for (const char* text : {"раз", " "}) {
        open();
        EXPECT_TRUE(send(kEmail, text));
    }
    const auto entry = [&](const std::string& text) {
        // The file is compared character by character, so the order of the members matters. In the
        // raw string `\n` is a backslash and an n, as JSON writes a line break.
        return R"({"url":")" + server.url(kPath) + TavrikStringUtils::statsString(false) +
               R"(","email":"anna@example.com","text":")" + text + R"(","data":"Юзер не залогинен \n"})";
    };
    EXPECT_EQ(files::read(dataPath("unsendedFeedback-1")), "[" + entry("раз") + "," + entry(" ") + "]");

    // Messages written without an account go out after the next sign-in, and still say that the
    // user was not signed in when writing them.
    signIn();
    resend();
    // Has to come before `takeUploads`, which forgets the requests. `at` throws if nothing
    // arrived, where an index would read past the end.
    EXPECT_THAT(server.requestsTo(kPath).at(0).parts,
                ElementsAre(FieldsAre("email", kEmail, "", ""), FieldsAre("text", "раз", "", ""),
                            FieldsAre("type", "main", "", ""),
                            FieldsAre("platform", "Test device Версия клиента: 1.2.3\nЮзер не залогинен \n",
                                      "", "")));
    EXPECT_THAT(takeUploads(), ElementsAre("раз", " "));
    EXPECT_THAT(takeMessageBoxes(), IsEmpty());
}

TEST_F(FeedbackTest, ResendingStopsAtAFailureAndKeepsTheRest) {
    for (const char* text : {"one", "two", "three"}) {
        queue(text);
    }
    server.handle(kPath, [](const ReceivedRequest& request) {
        // "one" is accepted and "two" fails, so "three" must not be tried in this run.
        return Reply{.status = partOf(request, "text") == "two" ? 500 : 200};
    });
    resend();
    EXPECT_THAT(takeUploads(), ElementsAre("one", "two"));

    server.reply(kPath, "{}");
    // Another user's resend must not touch the queue of user 12.
    signIn({.id = 13});
    resend();
    EXPECT_THAT(takeUploads(), IsEmpty());

    signIn();
    resend();
    // "two" is sent again because it failed, while "one" had left the queue on success. The
    // emptied file is then removed.
    EXPECT_THAT(takeUploads(), ElementsAre("two", "three"));
    EXPECT_FALSE(files::exists(queueFile));
    EXPECT_THAT(takeMessageBoxes(), IsEmpty());
}

TEST_F(FeedbackTest, ASignOutStopsTheResendAndNoMessageGoesOutInTheNextUsersSession) {
    startSession("anna");
    for (const char* text : {"one", "two", "three"}) {
        queue(text);
    }
    // Keeps the reply to "one" back, so that the sign-out happens while its upload is under way.
    server.hold(kPath);
    FeedbackHelper::sendUnsendedFeedback();
    // Without this wait the sign-out could come before "one" has reached the server.
    awaitRequests(kPath);

    signOut();
    startSession("boris");
    signIn({.id = 13, .name = "Борис", .email = "boris@example.com"});
    // The reply to "one" arrives with Boris signed in. It must neither set off "two" in his
    // session nor leave "one" in Anna's queue, as the last resend shows.
    server.release(kPath);
    finishWork();
    resend();
    EXPECT_THAT(takeUploadsWithSessions(), ElementsAre(Pair("one", "session=anna")));

    signOut();
    startSession("anna");
    signIn();
    resend();
    EXPECT_THAT(takeUploadsWithSessions(),
                ElementsAre(Pair("two", "session=anna"), Pair("three", "session=anna")));
    EXPECT_FALSE(files::exists(queueFile));
}

TEST_F(FeedbackTest, WhatCannotBeReadOrSentIsKeptAndHoldsNothingUp) {
    // JSON that breaks off in the middle. The file is set aside with its content unchanged, so
    // that a new queue can start.
    ASSERT_TRUE(files::write(queueFile, R"([{"text":"cut)"));
    resend();
    // Valid JSON, but not a list. The name ending in ".damaged" is already taken, so this one gets
    // a 2 and the first file is not overwritten.
    ASSERT_TRUE(files::write(queueFile, R"({"text":"no array"})"));
    queue("one");
    resend();
    EXPECT_EQ(files::read(queueFile + ".damaged"), R"([{"text":"cut)");
    EXPECT_EQ(files::read(queueFile + ".damaged2"), R"({"text":"no array"})");

    // A readable entry that lacks an address cannot be sent. It stays in the file, and "two",
    // queued behind it, must still go out.
    ASSERT_TRUE(files::write(queueFile, R"([{"text":"no address"}])"));
    queue("two");
    resend();
    EXPECT_THAT(takeUploads(), ElementsAre("one", "two"));
    EXPECT_THAT(files::read(queueFile), Optional(HasSubstr("no address")));
}

}  // namespace
}  // namespace test
