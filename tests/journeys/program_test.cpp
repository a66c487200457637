/*
 * These tests run the program as a separate process and judge it from outside: by the files in its
 * data directory, its log, its exit status and the requests the servers received. Progress in the
 * other process wakes nothing here, so the tests poll for it before they close the program or
 * compare results.
 */
#include "journeys/program.h"

#include "account/feedback_queue.h"
#include "core/scene_manager.h"
#include "engine/storage/settings.h"
#include "journeys/journey_test.h"
#include "screens/serial_preview.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kNoConnection[] = "Нет сети";

class ProgramTest : public JourneyTest {
protected:
    // `Program` can be neither copied nor moved, so the braces construct it directly in the
    // caller's variable.
    Program start(const std::string& apiUrl) {
        return {{"--api-url", apiUrl, "--static-url", site.staticUrl(), "--data-dir", dataPath("")},
                dataPath("../log")};
    }

    // A file that cannot be read counts as empty, so polling may begin before the program has
    // written it.
    static bool holds(const std::string& file, const std::string& text) {
        return files::read(dataPath(file)).value_or("").find(text) != std::string::npos;
    }
};

// An upload without a text part still gives an entry, which keeps the result in step with the
// uploads.
std::vector<std::string> textsOf(const std::vector<ReceivedRequest>& uploads) {
    std::vector<std::string> texts;
    for (const ReceivedRequest& upload : uploads) {
        const auto text = std::ranges::find(upload.parts, "text", &FormPart::name);
        texts.push_back(text == upload.parts.end() ? "no text" : text->content);
    }
    return texts;
}

TEST_F(ProgramTest, ItStartsAndClosesCleanly) {
    Program program = start(site.apiUrl());
    EXPECT_TRUE(pollUntil([] {
        // The setting is written by the other process, so this one has to read it again at each
        // poll.
        Settings::getInstance()->reload();
        return Settings::getInstance()->getBool("empty_scene_shown");
    }));
    EXPECT_EQ(program.close(), 0) << program.log();
    EXPECT_THAT(site.requestsTo("server.php"), Not(IsEmpty()));
}

TEST_F(ProgramTest, ItRefusesAServerThatWouldGetPasswordsInTheClear) {
    Program program = start("http://example.org/");
    // Nothing signals the program here. It has to end by itself, or this call would go on waiting.
    EXPECT_EQ(program.exitStatus(), 1);
    EXPECT_THAT(program.log(), MatchesRegex("[^\n]*http://example.org/[^\n]*\n"));
}

// Killed, the program cannot tidy up: only what is on the disk counts.
TEST_F(ProgramTest, FeedbackOnItsWayWhenTheProgramIsKilledIsSentByTheNextRun) {
    constexpr char kFeedback[] = "feedback.php";
    const FeedbackQueue queue(12);
    for (const char* text : {"one", "two"}) {
        ASSERT_TRUE(queue.append({.url = server.url(kFeedback), .email = "anna@example.com", .text = text}));
    }
    server.reply("server.php", "{}");
    server.reply("get_user_info.php", R"({"id":12,"name":"Анна","email":"anna@example.com"})");
    server.reply(kFeedback, "{}");
    // With the reply held back, the program is killed after sending the message but before hearing
    // that it arrived.
    server.hold(kFeedback);
    {
        const Program killed = start(server.url());
        awaitRequests(kFeedback);
    }
    EXPECT_EQ(queue.nextToSend().value_or(FeedbackMessage()).text, "one");

    server.release(kFeedback);
    Program next = start(server.url());
    EXPECT_TRUE(pollUntil([] { return !files::exists(dataPath("unsendedFeedback12")); })) << next.log();
    EXPECT_EQ(next.close(), 0) << next.log();
    // The first "one" comes from the killed run. The next run cannot know that it arrived and
    // sends it again, then goes on to "two".
    EXPECT_THAT(textsOf(server.requestsTo(kFeedback)), ElementsAre("one", "one", "two"));
}

// The first run is another process, so the second has nothing but the files to go by.
TEST_F(ProgramTest, ARestartWithoutTheServerShowsTheCachedCatalogueAndRetriesLater) {
    leaveSessionCookie();
    Program firstRun = start(site.apiUrl());
    ASSERT_TRUE(pollUntil([] { return holds("previews_cache", "Night Train North"); })) << firstRun.log();
    ASSERT_EQ(firstRun.close(), 0) << firstRun.log();

    site.stop();
    launch();
    screenshot("journey-offline-catalogue");
    EXPECT_THAT(findAll<SerialPreview>(), SizeIs(Ge(3U)));
    EXPECT_FALSE(findText(kNoConnection));

    choose(scrolledTo(findText("Night Train North")));
    screenshot("journey-offline-film");
    EXPECT_TRUE(findText(kNoConnection));
    choose(findIcon("reconnect.png"));
    EXPECT_TRUE(findText(kNoConnection));

    site.start();
    choose(findIcon("reconnect.png"));
    EXPECT_FALSE(findText(kNoConnection));
    EXPECT_THAT(shownTexts(), Contains(StartsWith("Двое незнакомцев")));
    // Exactly one request got through, the one after the restart, and it carried the session's
    // cookies.
    EXPECT_THAT(site.requestsTo("getInfo"),
                ElementsAre(Field(&sample_server::Request::cookies, Not(IsEmpty()))));
}

}  // namespace
}  // namespace test
