/*
 * Takes the application object through launch, background and foreground, and checks which
 * requests reach the test server, which screen is shown and which files remain. A test starts
 * through launch or launchAndSettle; the latter also loads the main screen and drops the requests
 * of the start, so that later counts begin at nothing. Whether signIn has been called decides if
 * the paths of a user or of a guest run. Queued feedback lives in a file, so the helpers read it
 * there and compare it with what the server received.
 */
#include "app/application.h"

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "account/feedback_queue.h"
#include "account/feedback_scene.h"
#include "controller/model.h"
#include "core/error.h"
#include "core/json.h"
#include "core/user_manager.h"
#include "engine/actions/actions.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "screens/start_empty_scene.h"
#include "support/app_test.h"
#include "vocabulary/word_client.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

constexpr char kUserInfo[] = "get_user_info.php";
constexpr char kTimestamp[] = "get_dict_ts.php";
constexpr char kServerInfo[] = "api/server.php";
constexpr char kCatalogue[] = "getList";
constexpr char kFeedback[] = "feedback.php";

/// The id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        // _exit leaves at once, without running exit handlers or flushing buffers that the child
        // copied from the test process.
        _exit(0);
    }
    // Until it is waited for, an ended child stays as a zombie and its id still counts as an
    // existing process.
    waitpid(child, nullptr, 0);
    return child;
}

std::string feedbackTextOf(const test::ReceivedRequest& upload) {
    const auto text = std::ranges::find(upload.parts, "text", &test::FormPart::name);
    // A missing part gives a text of its own, so that a comparison fails readably rather than
    // reading past the end.
    return text == upload.parts.end() ? "no text" : text->content;
}

class ApplicationTest : public test::AppTest {
public:
    /// Screens that are loaded after the launch are blank, so the requests that follow are the lifecycle's.
    void launch() {
        ASSERT_TRUE(application.onLaunch());
        useBlankScreen(SceneType::Main);
        useBlankScreen(SceneType::Login);
    }

    void launchAndSettle() {
        launch();
        SceneManager::loadScene(SceneType::Main);
        finishRequests();
        server.forgetRequests();
    }

    static auto IsRequestTo(const char* path) {
        return Field(&test::ReceivedRequest::target, HasSubstr(path));
    }

    /// Written while offline by the user whom `signIn` signs in.
    void queueFeedback(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            ASSERT_TRUE(
                FeedbackQueue(test::Account{}.id).append({.url = server.url(kFeedback), .text = text}));
        }
    }

    static std::vector<std::string> queuedFeedback() {
        // Reads the file itself, so that it shows what would survive a restart.
        const JsonDocument queue(files::read(dataPath("unsendedFeedback12")).value_or(""));
        std::vector<std::string> texts;
        for (const JsonView message : queue.root().items()) {
            texts.push_back(message["text"].asString());
        }
        return texts;
    }

    /// In the order of arrival.
    std::vector<std::string> uploadedFeedback() const {
        std::vector<std::string> texts;
        for (const test::ReceivedRequest& upload : server.requestsTo(kFeedback)) {
            texts.push_back(feedbackTextOf(upload));
        }
        return texts;
    }

    VelunarApplication application;
};

TEST_F(ApplicationTest, TheFirstStartWaitsForTheServerToRecogniseTheUser) {
    server.reply(kUserInfo, test::Account{}.toJson());
    launch();
    EXPECT_NE(find<StartEmptyScene>(), nullptr);
    screenshot("start");

    finishRequests();
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
    // The matcher wants exactly these four in whatever order; the user info is asked for twice.
    EXPECT_THAT(server.requests(), UnorderedElementsAre(IsRequestTo(kUserInfo), IsRequestTo(kUserInfo),
                                                        IsRequestTo(kServerInfo), IsRequestTo(kTimestamp)));
    EXPECT_EQ(VelunarModel::getInstance()->applicationVersion, test::FakeHost::kVersion);
}

TEST_F(ApplicationTest, TheFirstStartGivesUpOnAServerThatTricklesAsOnOneThatIsSilent) {
    // Some forty seconds of it, at four bytes a second.
    const std::string reply = test::Account{}.toJson() + std::string(120, ' ');
    // Trailing spaces keep the JSON valid while they stretch the reply: 120 of them at four a
    // second take 30 seconds alone.
    server.replyWith(kUserInfo, {.body = reply, .pause = std::chrono::milliseconds(250)});
    const auto start = std::chrono::steady_clock::now();
    launch();
    EXPECT_NE(find<StartEmptyScene>(), nullptr);

    runUntil([&] { return shownBlankScreen() == SceneType::Login; });
    // Less than the 30 seconds of padding, so the start gave up before the reply was complete.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
}

TEST_F(ApplicationTest, AGuestWaitsOnlyOnceAndAUserNever) {
    launch();
    finishRequests();
    EXPECT_EQ(shownBlankScreen(), SceneType::Login);

    // This time the login screen must come at once, with no requests awaited, and what says so has
    // to be in the stored settings.
    Settings::getInstance()->reload();
    SceneManager::loadFirstScene();
    EXPECT_EQ(shownBlankScreen(), SceneType::Login);

    signIn();
    SceneManager::loadFirstScene();
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
}

TEST_F(ApplicationTest, ItLaunchesOfflineAndWithoutAVersion) {
    host.goOffline();
    bridge::undefine(host_class::kActivity, "getVersion");
    launch();
    finishRequests();

    EXPECT_EQ(find<StartEmptyScene>(), nullptr);
    // The version is empty, so the log line ends right after the space.
    EXPECT_THAT(logText(), AllOf(HasSubstr(kNoConnectionError.message), HasSubstr("VERSION \n")));
    // This one request is sent even though the host reports no connection.
    EXPECT_THAT(server.requests(), ElementsAre(IsRequestTo(kServerInfo)));
}

TEST_F(ApplicationTest, TheStartClearsWhatKilledWritesLeftAndOnlyThat) {
    namespace fs = std::filesystem;
    // Moves the modification time into the past, since the clean-up spares files that are too
    // fresh.
    const auto age = [](const std::string& name, std::chrono::seconds seconds) {
        fs::last_write_time(dataPath(name), fs::file_time_type::clock::now() - seconds);
    };
    // Another instance that runs on the same folder keeps downloads of its own there; this one's process id
    // was an earlier run's.
    const std::string ofAnotherInstance = "kept_downloads/" + std::to_string(getppid()) + "-1";
    // Kept for different reasons: ordinary names, a temporary file five seconds old, a name
    // without the dash and suffix, and a download of the parent process, which is running during
    // the test.
    const std::vector<std::string> kept = {"previews_cache",           "pics_cache/123",
                                           "dictionary/12/dictionary", ".unfinished-fresh1",
                                           "pics_cache/.unfinished",   ofAnotherInstance};
    // Temporary files with a suffix, in the root and in subfolders, and downloads of a process
    // that has ended or that had this one's id, which cannot belong to another running instance.
    const std::vector<std::string> leftovers = {".unfinished-Ab3xYz", "pics_cache/.unfinished-000001",
                                                "dictionary/12/.unfinished-q9Q9q9",
                                                "kept_downloads/" + std::to_string(endedProcess()) + "-1",
                                                "kept_downloads/" + std::to_string(getpid()) + "-2"};
    ASSERT_TRUE(files::createDirectory(dataPath("pics_cache")) &&
                files::createDirectory(dataPath("dictionary/12")) &&
                files::createDirectory(dataPath("kept_downloads")));
    for (const std::string& name : kept) {
        ASSERT_TRUE(files::write(dataPath(name), name));
        age(name, std::chrono::hours(1));
    }
    // Has to follow the loop, which made this file an hour old. Five seconds must count as fresh
    // and the two minutes below as stale.
    age(".unfinished-fresh1", std::chrono::seconds(5));
    for (const std::string& name : leftovers) {
        ASSERT_TRUE(files::write(dataPath(name), std::string(100'000, 'x')));
        age(name, std::chrono::minutes(2));
    }

    launch();
    for (const std::string& name : kept) {
        EXPECT_EQ(files::read(dataPath(name)), name);
    }
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(fs::exists(dataPath(name))) << name;
    }
}

TEST_F(ApplicationTest, OneReminderIsPendingWhileInTheBackground) {
    const std::string reminder =
        R"(showLocalNotification("Пора посмотреть новую серию и выучить новые слова!", 172800, 42))";
    launchAndSettle();
    host.calls.clear();

    application.onBackground();
    application.onBackground();
    application.onForeground();
    application.onBackground();

    // The second onBackground in a row adds nothing; coming back cancels the reminder, and the
    // next departure sets it anew.
    EXPECT_THAT(host.callsOn(host_class::kActivity),
                ElementsAre(reminder, "cancelLocalNotification(42)", reminder));
}

TEST_F(ApplicationTest, InTheBackgroundNothingIsDrawnAndTheTopScreenKnows) {
    struct Watcher : test::BlankScreen {
        Watcher() : BlankScreen(SceneType::Player) {}
        void appWentToBackground() override { isInBackground = true; }
        void appReturnedToForeground() override { isInBackground = false; }
        bool isInBackground = false;
    };
    launchAndSettle();
    const RefPtr<Watcher> top = makeRef<Watcher>();
    SceneManager::registerScreen(SceneType::Player, [screen = top.get()] { return screen; });
    SceneManager::pushScene(SceneType::Player);

    application.onBackground();
    // Something has to move, so that a count of zero frames is owed to the background and not to a
    // still picture.
    top->runAction(act::moveBy(2, {100, 0}));
    EXPECT_EQ(framesDrawnIn(1), 0);
    EXPECT_TRUE(top->isInBackground);

    application.onForeground();
    EXPECT_GT(framesDrawnIn(1), 0);
    EXPECT_FALSE(top->isInBackground);
}

TEST_F(ApplicationTest, ComingBackRefreshesTheDictionaryAndTheCatalogueOnlyForAUser) {
    launchAndSettle();
    application.onForeground();
    finishRequests();
    EXPECT_THAT(server.requests(), UnorderedElementsAre(IsRequestTo(kServerInfo), IsRequestTo(kUserInfo)));

    server.forgetRequests();
    signIn();
    application.onForeground();
    finishRequests();
    EXPECT_THAT(server.requests(), UnorderedElementsAre(IsRequestTo(kServerInfo), IsRequestTo(kUserInfo),
                                                        IsRequestTo(kTimestamp), IsRequestTo(kCatalogue)));
}

TEST_F(ApplicationTest, QueuedFeedbackGoesOutOnceTheServerHasRecognisedTheUser) {
    constexpr char kFeedback[] = "feedback.php";
    const FeedbackQueue queue(test::Account{}.id);
    server.reply(kFeedback, "{}");
    signIn();
    ASSERT_TRUE(queue.append({.url = server.url(kFeedback)}));
    launch();
    SceneManager::loadScene(SceneType::Main);
    finishRequests();
    EXPECT_THAT(server.requestsTo(kFeedback), SizeIs(1));

    ASSERT_TRUE(queue.append({.url = server.url(kFeedback)}));
    // A failed user info request does not confirm the user, so the newly queued message must stay
    // where it is and the total remain one.
    server.reply(kUserInfo, "", 500);
    application.onForeground();
    finishRequests();
    EXPECT_THAT(server.requestsTo(kFeedback), SizeIs(1));

    signIn();
    application.onForeground();
    finishRequests();
    // requestsTo has counted since the start: one upload from the launch and one from this return.
    EXPECT_THAT(server.requestsTo(kFeedback), SizeIs(2));
}

TEST_F(ApplicationTest, QueuedFeedbackGoesOutBehindTheScreensInOrderAndEachOnce) {
    signIn();
    queueFeedback({"one", "two", "three"});
    server.reply(kFeedback, "{}");
    server.hold(kFeedback);
    launch();
    // Returns once the first upload has arrived; its answer is held back, so the checks below run
    // while it is under way.
    awaitRequests(kFeedback);

    useScreen<FeedbackScene>(SceneType::Feedback);
    SceneManager::showSceneFromBottom(SceneType::Feedback);
    EXPECT_GT(framesDrawnIn(0.8), 0);
    tapText("Отправить");
    EXPECT_THAT(host.messageBoxes, ElementsAre(FieldsAre("Пожалуйста, введите текст сообщения.", "")));
    EXPECT_THAT(uploadedFeedback(), ElementsAre("one"));
    // A message leaves the queue when the server has accepted it, not when it is sent, so one is
    // still listed.
    EXPECT_THAT(queuedFeedback(), ElementsAre("one", "two", "three"));

    server.release(kFeedback);
    finishRequests();
    EXPECT_THAT(uploadedFeedback(), ElementsAre("one", "two", "three"));
    // An emptied queue removes its file.
    EXPECT_FALSE(files::exists(dataPath("unsendedFeedback12")));
}

TEST_F(ApplicationTest, FeedbackOnItsWayIsNotSentAgainAndWhatTheServerRefusesWaitsForTheNextTime) {
    signIn();
    queueFeedback({"one", "two"});
    server.hold(kFeedback);
    launch();
    awaitRequests(kFeedback);
    // The user's new name tells when the answer that would start a resend has been taken in.
    server.reply(kUserInfo, test::Account{.name = "Аня"}.toJson());
    application.onForeground();
    runUntil([] { return ZudedeVuvorodAPIManager::getInstance()->getUserInfo().name == "Аня"; });

    // Refuses two and accepts everything else. It has to be in place before the release, since the
    // second upload follows the first one's answer.
    server.handle(kFeedback, [](const test::ReceivedRequest& upload) {
        return test::Reply{.status = feedbackTextOf(upload) == "two" ? 500 : 200};
    });
    server.release(kFeedback);
    finishRequests();
    EXPECT_THAT(uploadedFeedback(), ElementsAre("one", "two"));
    EXPECT_THAT(queuedFeedback(), ElementsAre("two"));

    server.reply(kFeedback, "{}");
    application.onForeground();
    finishRequests();
    // The list is cumulative: the last return sent two again and left one alone.
    EXPECT_THAT(uploadedFeedback(), ElementsAre("one", "two", "two"));
    EXPECT_FALSE(files::exists(dataPath("unsendedFeedback12")));
}

TEST_F(ApplicationTest, AUserWhomTheServerForgotLeavesNoMarksToTheNext) {
    signIn();
    launchAndSettle();
    auto* const words = VideoDictionaryWordInfoAPIManager::getInstance();
    server.reply("wordinfo.php", R"({"is_word_added":1})");
    words->requestWordInfo({.word = "cat"}, {}, {});
    finishRequests();
    ASSERT_TRUE(words->getWordInfo("cat").is_word_added);
    files::write(dataPath("previews_cache"), "the user's titles");

    // The answer says that there is no session, so the application has to go to the login screen
    // and clear what it kept for this user.
    server.reply(kUserInfo, R"({"error":"no session"})");
    application.onForeground();
    finishRequests();

    EXPECT_EQ(shownBlankScreen(), SceneType::Login);
    EXPECT_FALSE(words->getWordInfo("cat").is_word_added);
    EXPECT_EQ(files::read(dataPath("previews_cache")), "");
}

}  // namespace
}  // namespace velunar
