/*
 * Runs the dictionary client against the fixture's server and checks three things: the request
 * targets sent, the records built from replies, and the error codes reported. Requests are
 * asynchronous, so a test starts them, calls finishRequests, and only then reads outcomes, the
 * server's log or the client's cache. The client is a single shared instance that keeps records by
 * lookup key, and several tests depend on what an earlier request in the same test left there.
 */
#include "vocabulary/word_client.h"

#include "core/my_word.h"
#include "core/string_utils.h"
#include "ui/node_utils.h"
#include "vocabulary_test.h"

namespace test {
using namespace engine;
using namespace velunar;
using namespace testing;
namespace {

struct CountingTarget : Ref {
    void count() { ++calls; }
    int calls = 0;
};

class WordClientTest : public VocabularyTest {
protected:
    void startLookup(const WordQueryParams& query) { client.requestWordInfo(query, onOk, onError); }

    // Reads the result from the cache, not from the callback, so after a failed request it returns
    // whatever was stored before.
    WordInfo lookUp(const WordQueryParams& query) {
        startLookup(query);
        finishRequests();
        return client.getWordInfo(query.lookupKey());
    }

    void startAdding(const WordQueryParams& query, CountingTarget* target = nullptr) {
        client.requestAddWordToMyDictionary(query, "я", "a&b", onOk, onError, target, &CountingTarget::count);
    }

    VideoDictionaryWordInfoAPIManager& client = *VideoDictionaryWordInfoAPIManager::getInstance();
    /// 0 for a success, else the code of the error.
    std::vector<int> outcomes;
    // Both callbacks capture the fixture, so finishRequests has to run before a test ends.
    Callback onOk = [this] { outcomes.push_back(0); };
    ErrorCallback onError = [this](const TE_Error& error) { outcomes.push_back(error.code); };
};

TEST_F(WordClientTest, RequestsNameTheExpressionAndOnlyTheContextThereIs) {
    // The post id does not fit in 32 bits, so narrowing would show in the target, and the raw & in
    // "x&y" would split the query if left unescaped.
    const WordQueryParams inContext{"gave", 5'000'000'000, 0, "x&y", "give up"};
    lookUp(inContext);
    lookUp({.word = "it"});
    startAdding(inContext);
    startAdding({.word = "it"});
    finishRequests();

    const auto sent = [](const std::string& target) {
        return Field(&ReceivedRequest::target, "/api/" + target + TavrikStringUtils::statsString(true));
    };
    EXPECT_THAT(server.requestsTo(kLookup),
                ElementsAre(sent("dict/wordinfo.php?word=give%20up&post_id=5000000000&piece_index=0"
                                 "&parent_expression=x%26y&expression_form=give%20up"),
                            sent("dict/wordinfo.php?word=it")));
    // An addition sends the expression as the word, like a lookup, but leaves out
    // parent_expression and expression_form.
    EXPECT_THAT(server.requestsTo(kAdd),
                ElementsAre(sent("dict2/add.php?word=give%20up&post_id=5000000000&piece_index=0"
                                 "&translation=%D1%8F&part_of_speech=a%26b"),
                            sent("dict2/add.php?word=it&translation=%D1%8F&part_of_speech=a%26b")));
    EXPECT_EQ(client.getWordInfo("give up").translation, "свет");
    // The record is filed under the expression "give up", so the plain word finds nothing and
    // yields an empty record.
    EXPECT_EQ(client.getWordInfo("gave").translation, "");
}

TEST_F(WordClientTest, AReplyFillsTheRecordAndTheSavedWord) {
    const WordQueryParams query{.word = "lights", .post_id = 3, .piece_index = 4};
    const WordInfo info = lookUp(query);

    EXPECT_THAT(info,
                FieldsAre("lights", "light", false, "a", "свет", "noun", SizeIs(4), SizeIs(2), SizeIs(2)));
    EXPECT_THAT(info.speakers.at(0),
                FieldsAre(1, "ada", "Ada", "en", "UK", true, -3, "британский", server.url("audio/0.mp3")));
    EXPECT_FALSE(info.speakers.at(1).enabled);
    EXPECT_THAT(info.videos.at(0), FieldsAre(5, 6, 7, "Turn on the light.", "Включи свет.", 3, 9,
                                             server.url("first.mp4"), server.url("poster1.png")));
    EXPECT_EQ(info.videos.at(1).id, 0);
    EXPECT_THAT(info.parts_of_speech.at(0),
                FieldsAre("noun", "существительное", "a", ElementsAre("свет", "огонь")));

    const auto audio = [&](const char* name) { return server.url("audio/") + name; };
    // The post position comes from the query and the rest from the record. All four audio files
    // are expected, although the second speaker is disabled.
    EXPECT_EQ(NodeUtils::createMyWordStruct(info, query),
              (MyWordStruct{.word = "lights",
                            .part_of_speech = "noun",
                            .translation = "свет",
                            .post_id = 3,
                            .piece_index = 4,
                            .speakers = {audio("0.mp3"), audio("1.mp3"), audio("2.mp3"), audio("3.mp3")},
                            .video_poster_url = server.url("poster1.png")}));
}

TEST_F(WordClientTest, MissingAndMistypedFieldsKeepTheirDefaults) {
    // The id exceeds 64 bits, and 7 is not an object, yet both entries still produce a speaker.
    // Audio is paired by index, so the first gets "only" and the second stays empty.
    server.reply(kLookup, R"({"base_word": "go", "is_word_added": true, "word": [], "videos": {},
                              "speakers_array": [7, {"id": "99999999999999999999"}], "speakers": ["only"]})");
    const WordInfo info = lookUp({.word = "go"});

    EXPECT_THAT(outcomes, ElementsAre(0));
    EXPECT_THAT(info, FieldsAre("go", "go", false, "", "", "", _, IsEmpty(), IsEmpty()));
    EXPECT_THAT(info.speakers,
                ElementsAre(Field(&Speaker::audio_url, "only"), Field(&Speaker::audio_url, "")));
}

TEST_F(WordClientTest, FailuresAreToldApartAndLeaveTheCacheAlone) {
    lookUp({.word = "light"});
    server.reply(kLookup, "<html>");
    lookUp({.word = "light"});
    // The body is valid JSON, so the status alone has to make this fail.
    server.reply(kLookup, "{}", 500);
    lookUp({.word = "light"});
    server.reply(kAdd, "{}", 403);
    startAdding({.word = "light"});
    finishRequests();
    server.stop();
    const WordInfo info = lookUp({.word = "light"});

    // Code 2 covers replies that arrived but were unusable (bad JSON, 500, 403); code 1 is the
    // stopped server.
    EXPECT_THAT(outcomes, ElementsAre(0, 2, 2, 2, 1));
    EXPECT_EQ(info.translation, "свет");
    EXPECT_FALSE(info.is_word_added);
}

TEST_F(WordClientTest, AnAdditionMarksTheWordChecksTheTimestampAndTellsTheLatestTargetOnce) {
    lookUp({.word = "light"});
    CountingTarget replaced;
    CountingTarget latest;
    startAdding({.word = "light"}, &replaced);
    // Starts while the first addition is pending, so its target replaces the earlier one.
    startAdding({.word = "dark"}, &latest);
    finishRequests();

    EXPECT_TRUE(client.getWordInfo("light").is_word_added);
    // "dark" was never looked up, so there is no cached record to mark.
    EXPECT_FALSE(client.getWordInfo("dark").is_word_added);
    EXPECT_THAT(server.requestsTo(kTimestamp), SizeIs(2));
    EXPECT_EQ(replaced.calls, 0);
    EXPECT_EQ(latest.calls, 1);
}

TEST_F(WordClientTest, NoAddedMarkOutlivesItsUserEvenIfItsReplyIsLate) {
    signIn();
    server.reply(kLookup, lightReply("свет", true));
    // Without a mark to begin with, the final check on "early" would prove nothing.
    ASSERT_TRUE(lookUp({.word = "early"}).is_word_added);

    // Both requests are still pending when the marks are forgotten, so their replies could bring a
    // mark back.
    startLookup({.word = "late"});
    startAdding({.word = "early"});
    signOut();
    client.forgetAddedMarks();
    finishRequests();

    EXPECT_FALSE(client.getWordInfo("early").is_word_added);
    EXPECT_FALSE(client.getWordInfo("late").is_word_added);
    // The late reply is still stored; only its added mark is dropped.
    EXPECT_EQ(client.getWordInfo("late").translation, "свет");
}

}  // namespace
}  // namespace test
