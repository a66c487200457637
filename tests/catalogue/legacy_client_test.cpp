/*
 * Checks the legacy client against a test server: the addresses it requests, the error codes it
 * reports and how it reads each kind of reply. A test sets the server's reply, starts a request
 * that fills one of the fixture's members, and waits through outcome() or finishRequests() before
 * looking at that member. Many tests send a second reply or fill the member beforehand, to show
 * what a reply replaces and what it leaves alone.
 */
#include "catalogue/catalogue_test.h"
#include "catalogue/legacy/velunar_api.h"
#include "core/json.h"
#include "engine/net/http_client.h"

namespace test {
using namespace engine;
using namespace testing;
using namespace velunar;
using namespace velunar::legacy;

namespace {

class LegacyClientTest : public CatalogueTest {
public:
    // The requests fill these members when their replies arrive, after the calls have returned, so
    // they have to live as long as the fixture and may be read only after waiting.
    Serial serial;
    Episode episode;
    std::vector<MyWordStruct> words;
    int total = 0;
    std::map<std::string, SerialDescription> summaries;

    /// An error is noted as its code.
    const ErrorCallback onError = [this](const TE_Error& error) {
        answers.push_back(std::to_string(error.code));
    };

    // The order of the calls matters, as the tests match addresses and answers by position.
    void requestEverything() {
        VelunarAPI::getSerial("a:b", serial, onOk(), onError);
        VelunarAPI::getEpisode(70, episode, onOk(), onError);
        VelunarAPI::requestWordInfo("a&b c", onOk(), onError);
        VelunarAPI::requestDictionary(words, total, 20, 10, onOk(), onError);
        VelunarAPI::getVelunarDescriptionsDEBUG(summaries, onOk(), onError);
    }

    std::string fillEpisodeFrom(const std::string& reply) {
        server.reply("info.php", reply);
        VelunarAPI::getEpisode(70, episode, onOk(), onError);
        return outcome();
    }
};

TEST_F(LegacyClientTest, RequestsGoInTurnToTheirExactAddresses) {
    requestEverything();
    finishRequests();

    const auto to = [](const std::string& target) { return Field(&ReceivedRequest::target, target); };
    EXPECT_THAT(server.requests(),
                ElementsAre(to("/api/dedoda/get_series.php?slug=a:b&" + kStats),
                            to("/api/dedoda/info.php?id=70&with_expr&no_expr_clean=1&" + kStats),
                            to("/api/battle/get_word_info.php?word=a%26b%20c&" + kStats),
                            to("/api/dict/mywords.php?offset=20&count=10&" + kStats),
                            to("/api/dedoda/get_velunar.php")));
    EXPECT_THAT(HttpClient::getInstance()->timeouts(), FieldsAre(15, 15, _));
}

TEST_F(LegacyClientTest, AnyReplyIsAnsweredOnce) {
    for (const std::string& body : kUselessBodies) {
        server.reply("api/", body);
        requestEverything();
        const JsonDocument json(body);
        // The fourth answer is the dictionary's, which needs an array: a reply of 7 is valid JSON,
        // so the others succeed and it alone reports 0. Text that is not JSON gives 2 for all
        // five.
        const char* ifJson = json.root().isArray() ? "ok ok ok ok ok" : "ok ok ok 0 ok";
        EXPECT_EQ(outcome(), json.isValid() ? ifJson : "2 2 2 2 2") << body.substr(0, 30);
    }

    server.reply("api/", "<html>Sign in to this hotspot</html>");
    // The server still answers with a page that is not JSON. Offline, getSerial() reports 1 for it
    // and the others still report 2; once the server is stopped, all report 1.
    host.goOffline();
    requestEverything();
    EXPECT_EQ(outcome(), "1 2 2 2 2");

    server.stop();
    requestEverything();
    EXPECT_EQ(outcome(), "1 1 1 1 1");
}

TEST_F(LegacyClientTest, ASeriesTakesTheSeasonsOfTheReplyAndKeepsItsOthers) {
    serial.seasons = {{1, {.cover_url = "kept"}}, {2, {.cover_url = "replaced"}}};
    // Season keys are read by their leading number: "2nd" replaces season 2, "extra" becomes
    // season 0, and the empty key is skipped. Season 1 is not in the reply and stays.
    server.reply("get_series.php", R"({"title_en":"E","title_ru":"R","episodes_count":1,"words_count":2,
        "phrases_count":3,"expression_count":4,"tests_count":5,"about_url":"u","seasons":{"":{"cover_url":"skipped"},
        "extra":{},"2nd":{"cover_url":"c","episodes":[{"ID":9,"duration":60},{"subs_exist":{"ru":1}},
        {"subs_exist":{"en":1}},{"subs_exist":{"ru":2,"en":1}},{"subs_exist":{"ru":1,"en":1}}]}}})");
    VelunarAPI::getSerial("s", serial, onOk(), onError);

    EXPECT_EQ(outcome(), "ok");
    EXPECT_THAT(serial, FieldsAre("E", "R", 1, 2, 3, 4, 5, "u", ElementsAre(Key(0), Key(1), Key(2)), false));
    EXPECT_EQ(serial.seasons[0].cover_url + serial.seasons[1].cover_url, "kept");
    // Here ru alone gives 1, en alone 2 and both 3, but a ru of 2 beside an en of 1 gives 0. The
    // first episode has no subs_exist and counts as 3.
    const auto with = [](int languages) { return Field(&EpisodeDescription::subs_available, languages); };
    const EpisodeDescription first{
        .ID = 9, .subs_available = 3, .serial_title_en = "E", .serial_title_ru = "R"};
    EXPECT_THAT(serial.seasons[2], FieldsAre(ElementsAre(first, with(1), with(2), with(0), with(3)), "c"));
}

TEST_F(LegacyClientTest, ReadsAnEpisodeDescriptionOnItsOwn) {
    const JsonDocument json(
        R"({"ID":9,"post_content":"c","post_name":"n","duration":1,"comment_count":2,"num_likes":3,
        "episode":4,"season":5,"words_count":6,"phrases_count":7,"expression_count":8,"tests_count":10,"title_en":"e",
        "title_ru":"r","thumbnails":["t",5],"serial_title_en":"E","serial_title_ru":"R","subs_exist":{}})");

    EXPECT_EQ(
        VelunarAPI::parseEpisodeDescription(json.root()),
        (EpisodeDescription{9, 3, "c", "n", 1, 2, 3, 4, 5, 6, 7, 8, 10, "e", "r", {"t", ""}, "E", "R"}));
}

TEST_F(LegacyClientTest, FillingAnEpisodeAgainDoublesNothing) {
    // The odd keys are the ones the client reads: "мovie" begins with a Cyrillic letter and wins
    // over the Latin "movie", and "desctiption" is spelled as the client expects. Correcting them
    // here would break the test. The id is text, and "70b" gives 70.
    const std::string reply = R"({"error_code":500,"id":"70b","youtube_id":"y","мovie":"m","movie":"latin",
        "title":"Pilot / Пилот / 1","desctiption":"d","season":1,"episode":2,"serial":{"slug":"s"},
        "heroes":[{"id":3,"name_en":"Ann","name_ru":"Аня","image":"i"}],
        "subtitles":[{"hero_id":3,"ru":"Да","en":"Yes","start":2,"finish":3.5,"audio":"a"},null],
        "dictionary":[{"word":"yes","translate":"да","voices":["v"]}]})";
    fillEpisodeFrom(reply);

    EXPECT_EQ(fillEpisodeFrom(reply), "ok");
    EXPECT_THAT(episode,
                FieldsAre(70, "y", "m", "Pilot ", "Пилот / 1", "d", 1, 2, "s",
                          ElementsAre(Pair(3, Hero{3, "Ann", "Аня", "i"})),
                          ElementsAre(Subtitle{0, 3, "Да", "Yes", 2, 3.5, "a"}, Subtitle{.number = 1}),
                          ElementsAre(Pair("yes", Translation{"yes", "да", {"v"}}))));

    // An error code without an episode is reported and leaves the old episode in place, whereas
    // the 500 beside a full episode above did not stop it from being read.
    EXPECT_EQ(fillEpisodeFrom(R"({"error_code":404})"), "404");
    EXPECT_EQ(episode.id, 70);

    // A number is not accepted as the id, so it becomes 0, and missing plain fields are emptied.
    // The titles stay because "a/b" has no slash followed by a space to split at; the serial's
    // slug and the three collections stay too.
    EXPECT_EQ(fillEpisodeFrom(R"({"id":70,"title":"a/b"})"), "ok");
    EXPECT_THAT(episode,
                FieldsAre(0, "", "", "Pilot ", "Пилот / 1", "", 0, 0, "s", SizeIs(1), SizeIs(2), SizeIs(1)));
}

TEST_F(LegacyClientTest, ADictionaryPageReplacesTheListAndItsFirstWordGivesTheTotal) {
    // The cases build on each other: unreadable text keeps the two words of the first case, while
    // {} reports an error and still empties the list. The total stays 30 throughout, as no later
    // reply has a first word to give another.
    const std::tuple<const char*, const char*, std::size_t> cases[] = {
        {R"([{"word":"a","total_count":30},{"word":"b","total_count":1}])", "ok", 2},
        {"[", "2", 2},
        {"{}", "0", 0},
        {"[]", "ok", 0}};
    for (const auto& [reply, expected, wordCount] : cases) {
        server.reply("mywords.php", reply);
        VelunarAPI::requestDictionary(words, total, 0, 2, onOk(), onError);
        EXPECT_EQ(outcome(), expected) << reply;
        EXPECT_THAT(words, SizeIs(wordCount)) << reply;
        EXPECT_EQ(total, 30) << reply;
    }
}

TEST_F(LegacyClientTest, WordInformationIsAListOfStrings) {
    server.reply("get_word_info.php", R"(["да",5])");
    VelunarAPI::requestWordInfo(
        "yes", [&](const auto& strings) { answers = strings; }, onError);
    finishRequests();

    EXPECT_THAT(answers, ElementsAre("да", ""));
}

TEST_F(LegacyClientTest, SummariesAreStoredByTheirSlugs) {
    summaries["kept"] = {};
    // The slug is the key and not "x", "y" or "z", so the later record "z" overwrites "x" under
    // "a".
    server.reply("get_velunar.php",
                 R"({"x":{"slug":"a"},"y":{"slug":"b","name":"A/B"},"z":{"slug":"a","name":"L / R",
        "description":"d","count":1,"seasons":2,"about_video_url":"u","poster":"p"}})");
    VelunarAPI::getVelunarDescriptionsDEBUG(summaries, onOk(), onError);

    EXPECT_EQ(outcome(), "ok");
    EXPECT_THAT(summaries, ElementsAre(Key("a"), Key("b"), Key("kept")));
    EXPECT_THAT(summaries["a"], FieldsAre("a", "R", "L ", "d", 1, 2, "u", "p", 42, 42, 42, 42, false, 0));
    // A name without a slash followed by a space is not split, and both halves get the whole of
    // it.
    EXPECT_EQ(summaries["b"].name_left + summaries["b"].name_right, "A/BA/B");
}

}  // namespace
}  // namespace test
