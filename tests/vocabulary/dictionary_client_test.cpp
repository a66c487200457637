/*
 * Tests the client that holds the signed-in user's word list, against a scripted server and the
 * files under the data path. A test sets a reply, asks for the list and lets the requests finish,
 * then reads what the client holds through `heldWords()` and what it saved through `fileOf()`.
 * Replies and requests go through one shared client, so the order of sign-in, request and
 * `finishRequests()` decides what each check sees. The last test calls the sorting function
 * directly, without server or client.
 */
#include "vocabulary/dictionary_client.h"

#include <random>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "vocabulary_test.h"

namespace test {
using namespace engine;
using namespace velunar;
using namespace testing;
namespace {

using Words = std::vector<std::string>;

VideoDictionaryAPIManager& client() {
    return *VideoDictionaryAPIManager::getInstance();
}

Words heldWords() {
    Words words;
    for (const DictionaryWord& entry : client().getWords()) {
        words.push_back(entry.word);
    }
    return words;
}

/// Notes the list each time that it is told of one.
struct Reader : Ref {
    void ask() { client().requestUserWords(this, &Reader::read); }
    // Copies the words held at the moment of the call, so a test sees both how often the reader
    // was told and what it could read then.
    void read() { lists.push_back(heldWords()); }

    std::vector<Words> lists;
};

class DictionaryClientTest : public VocabularyTest {
protected:
    DictionaryClientTest() { signIn({.id = 12}); }

    // Asks without a target and waits for the answer, so the next step of a test starts with no
    // request of this one open.
    void load(const std::string& reply, int status = 200) {
        server.reply(kList, reply, status);
        client().requestUserWords();
        finishRequests();
    }

    // The file is kept per user: user 12 has "dictionary/12/dictionary". The raw text is given, so
    // it can be compared with a reply byte by byte.
    static std::optional<std::string> fileOf(int user) {
        return files::read(dataPath("dictionary/" + std::to_string(user) + "/dictionary"));
    }

    Reader reader;
};

TEST_F(DictionaryClientTest, WithoutAFileCallersShareOneRequestAndTheLatestTargetWaitsForIt) {
    const std::string reply = dictionaryReply({"old", "new"});
    server.reply(kList, reply);
    Reader replaced;
    // Three calls come before any answer. The second target takes the place of the first, and the
    // third call, which has no target, leaves the second one waiting.
    replaced.ask();
    reader.ask();
    client().requestUserWords();
    EXPECT_THAT(reader.lists, IsEmpty());

    finishRequests();
    // The held list is sorted, so its order differs from that of the reply.
    EXPECT_THAT(reader.lists, ElementsAre(Words{"new", "old"}));
    EXPECT_THAT(replaced.lists, IsEmpty());
    EXPECT_THAT(server.requestsTo(std::string(kList) + "?count=-1&app_id="), SizeIs(1));
    EXPECT_EQ(fileOf(12), reply);
}

TEST_F(DictionaryClientTest, WithAFileTheTargetIsToldAtOnceAndTheListIsRefreshedQuietly) {
    load(dictionaryReply({"old"}));
    // The refresh differs from the file in both words and timestamp, 8 instead of 7, so the checks
    // below can tell the two lists apart.
    server.reply(kList, dictionaryReply({"old", "new"}, 8));
    reader.ask();
    // No request has finished yet, so these words can't come from the new reply.
    EXPECT_THAT(reader.lists, ElementsAre(Words{"old"}));

    finishRequests();
    EXPECT_THAT(reader.lists, SizeIs(1));
    EXPECT_EQ(heldWords(), (Words{"new", "old"}));
    EXPECT_EQ(client().getTimestamp(), 8);
}

TEST_F(DictionaryClientTest, BadRepliesNeverSpoilTheFile) {
    const std::string good = dictionaryReply({"kept"});
    load(good);
    load("<html>");
    EXPECT_EQ(heldWords(), Words{"kept"});
    // The body is well formed here; the status 500 alone must make the client ignore it.
    load(dictionaryReply({"other"}), 500);
    EXPECT_EQ(heldWords(), Words{"kept"});

    load(
        R"({"words": [{"user_word_id": 1, "word": "a"}, {"word": "no id"}, 5, {"user_word_id": 2, "word": 2}]})");
    // Of the four entries, the one without an id and the bare 5 are dropped. The one whose word is
    // a number stays, with an empty word.
    EXPECT_EQ(heldWords(), (Words{"a", ""})) << "a list without a timestamp is used, unsorted";
    EXPECT_EQ(fileOf(12), good);
}

TEST_F(DictionaryClientTest, WithoutAnAnswerTheTargetWaitsForTheNextRequest) {
    // The body is whole but the connection breaks, which counts as no answer, so the reader stays
    // registered.
    server.replyWith(kList, {.body = dictionaryReply({"word"}), .isCutOff = true});
    reader.ask();
    finishRequests();
    EXPECT_THAT(reader.lists, IsEmpty());

    server.reply(kList, "", 500);
    client().requestUserWords();
    finishRequests();
    // The reader hears once, with an empty list, although the second request named no target.
    EXPECT_THAT(reader.lists, ElementsAre(IsEmpty())) << "a failure is an answer";
}

TEST_F(DictionaryClientTest, ADamagedFileIsNotTakenForAnEmptyDictionary) {
    load(dictionaryReply({"word"}));
    // The text breaks off inside a string. If it passed for an empty dictionary, the reader would
    // note an empty list.
    ASSERT_TRUE(files::write(dataPath("dictionary/12/dictionary"), R"({"ts": 7, "wor)"));
    reader.ask();
    finishRequests();
    EXPECT_THAT(reader.lists, ElementsAre(Words{"word"}));
}

TEST_F(DictionaryClientTest, OnlyAnotherTimestampReloadsTheList) {
    load(dictionaryReply({"word"}, 7));
    // The held timestamp is 7. The same number, a number in quotes and a reply that isn't JSON
    // cause no reload; the number 8 causes one.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"({"ts": 7})", 0}, {R"({"ts": "8"})", 0}, {"<html>", 0}, {R"({"ts": 8})", 1}};
    for (const auto& [reply, reloads] : cases) {
        server.forgetRequests();
        server.reply(kTimestamp, reply);
        client().requestCurrentTimestamp();
        finishRequests();
        EXPECT_THAT(server.requestsTo(kList), SizeIs(reloads)) << reply;
    }
}

TEST_F(DictionaryClientTest, OneUsersListIsNeverShownToOrSavedForAnother) {
    const std::string annas = dictionaryReply({"anna's"});
    const std::string borises = dictionaryReply({"boris's"});
    load(annas);
    // Answers go by order of arrival: the first request gets Anna's list, later ones Boris's. The
    // counter sits behind a pointer because the lambda's own captures are const.
    server.handle(kList, [=, calls = std::make_shared<int>()](const ReceivedRequest&) {
        return Reply{.body = ++*calls == 1 ? annas : borises};
    });
    // This request is still open when the user changes, so its answer, Anna's list, must not reach
    // the reader or the file of user 13.
    client().requestUserWords();

    signOut();
    signIn({.id = 13});
    EXPECT_THAT(heldWords(), IsEmpty());
    reader.ask();
    finishRequests();

    EXPECT_THAT(reader.lists, ElementsAre(Words{"boris's"}));
    EXPECT_EQ(fileOf(12), annas);
    EXPECT_EQ(fileOf(13), borises);
}

TEST_F(DictionaryClientTest, TheAlphabetGoesByCodePointsAndPutsABeginningFirst) {
    Settings::getInstance()->setString("videoDictionaryCurrentSort", "alphabet");
    load(dictionaryReply({"яма", "cats", "cat", "Zoo", "ant"}));
    // Capitals come before small letters and Cyrillic after Latin: "Z" is U+005A, "a" U+0061 and
    // "я" U+044F.
    EXPECT_EQ(heldWords(), (Words{"Zoo", "ant", "cat", "cats", "яма"}));
    load(dictionaryReply({"Up", "Upgrade", "Alien"}, 8));
    EXPECT_EQ(heldWords(), (Words{"Alien", "Up", "Upgrade"}));
}

TEST(DictionaryOrderTest, EqualWordsEndUpAsInASelectionSort) {
    std::mt19937 random(1);
    std::vector<DictionaryWord> words;
    for (int id = 0; id < 300; ++id) {
        // One to three copies of one of three letters make nine possible words, so 300 entries are
        // full of ties.
        words.push_back({.user_word_id = id, .word = std::string(1 + random() % 3, "abc"[random() % 3])});
    }
    std::vector<DictionaryWord> expected = words;
    for (auto place = expected.begin(); place != expected.end(); ++place) {
        // The swap throws the displaced entry behind its equals: b1 b2 a3 becomes a3 b2 b1, where
        // a stable sort gives a3 b1 b2.
        std::iter_swap(place, std::ranges::min_element(place, expected.end(), {}, &DictionaryWord::word));
    }

    sortDictionary(words, kSortByAlphabet);
    // Ids are compared because equal words would hide a different order of ties.
    EXPECT_TRUE(std::ranges::equal(words, expected, {}, &DictionaryWord::user_word_id,
                                   &DictionaryWord::user_word_id));
}

}  // namespace
}  // namespace test
