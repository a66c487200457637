/*
 * Checks how the controller fills the shared model from server replies, from the local word store
 * and from the settings, and how it reads the results back. Requests report through two callbacks
 * that write into one list of answers, so a test can compare the outcomes in order. Controller and
 * model are single instances, and tests put data straight into the model where a reply would be
 * beside the point.
 */
#include "controller/controller.h"
#include "controller/model.h"
#include "core/local_storage.h"
#include "engine/storage/settings.h"
#include "support/app_test.h"

namespace test {
using namespace engine;
using namespace testing;
using namespace velunar;

namespace {

class LegacyCatalogueTest : public AppTest {
public:
    VelunarController& controller = *VelunarController::getInstance();
    VelunarModel& model = *VelunarModel::getInstance();

    /// "ok", or the error's message.
    std::vector<std::string> answers;
    const Callback onOk = [this] { answers.push_back("ok"); };
    const ErrorCallback onError = [this](const TE_Error& error) { answers.push_back(error.message); };

    void requestWords(int offset) {
        controller.requestMyWords(onOk, onError, offset, 1);
        // Finishing each request before the next one starts keeps the answers, and the pages added
        // to the model, in the order of the calls.
        finishRequests();
    }
};

auto isWord(const std::string& word) {
    return Field(&MyWordStruct::word, word);
}

TEST_F(LegacyCatalogueTest, ShowingASeriesOrAnEpisodeMakesItCurrentAndFillsTheModel) {
    server.reply("get_series.php", R"({"title_en":"Harbour"})");
    // The id comes as text and has to be read as the number 70.
    server.reply("info.php", R"({"id":"70"})");
    controller.showSerialSeasonsAndEpisodes(onOk, onError, "harbour");
    controller.showEpisode(70, onOk, onError);
    finishRequests();

    EXPECT_THAT(answers, ElementsAre("ok", "ok"));
    EXPECT_EQ(controller.getSerial(controller.getCurrentSlug()).title_en, "Harbour");
    EXPECT_EQ(controller.getEpisode(controller.getCurrentEpisodeId()).id, 70);
    // Looking up an unknown slug gives an object marked as missing instead of failing, so callers
    // have to test the flag.
    EXPECT_FALSE(controller.getSerial("harbour").missing);
    EXPECT_TRUE(controller.getSerial("other").missing);
}

TEST_F(LegacyCatalogueTest, SummariesAreChosenByTypeAndTheirCountsAreSummedOnce) {
    using Type = VelunarModel::SerialType;
    // The order values run against the keys, so a result of c, b, a can only come from sorting by
    // order (1, 2, 3) and not from the map's own order.
    model.serialDescriptions = {{"a", {.expressions_count = 1, .explanations_count = 10, .order = 3}},
                                {"b", {.expressions_count = 2, .is_premium = true, .order = 2}},
                                {"c", {.explanations_count = 20, .order = 1}}};

    EXPECT_THAT(model.getSerialDescByType(Type::Any), ElementsAre(Key("c"), Key("b"), Key("a")));
    EXPECT_THAT(model.getSerialDescByType(Type::Light), ElementsAre(Key("c"), Key("a")));
    EXPECT_THAT(model.getSerialDescByType(Type::Premium), ElementsAre(Key("b")));
    // A value that matches none of the named types selects nothing, rather than falling back to
    // the whole list.
    EXPECT_THAT(model.getSerialDescByType(static_cast<Type>(3)), IsEmpty());
    // The explanations add up to 10 + 20 = 30 and the expressions to 1 + 2 = 3; a count left out
    // adds zero.
    EXPECT_EQ(controller.getExplanationsCount(), 30);
    EXPECT_EQ(controller.getExpressionsCount(), 3);

    model.serialDescriptions["d"].expressions_count = 4;
    // The sum was kept from the first call. Counting afresh would give 3 + 4 = 7.
    EXPECT_EQ(controller.getExpressionsCount(), 3);
}

TEST_F(LegacyCatalogueTest, TheLastViewingOutlastsTheRun) {
    controller.updateSerialLastViewedTime("harbour");
    // Reloading drops what is only in memory, so the time has to have reached the disk.
    Settings::getInstance()->reload();

    EXPECT_EQ(Settings::getInstance()->getInt64("harbour_last_viewed_time"), model.now());
    EXPECT_EQ(controller.getSerialLastViewedTime("harbour"), model.now());
    // Zero stands for a series that has not been viewed.
    EXPECT_EQ(controller.getSerialLastViewedTime("other"), 0);
}

TEST_F(LegacyCatalogueTest, PagesOfTheDictionaryAddUpUntilOneIsEmpty) {
    signIn();
    // The page at offset 0 replaces what the model held, so this entry must vanish; later pages
    // are appended.
    model.localWords = {{.word = "stale"}};
    server.reply("offset=0", R"([{"word":"one","total_count":2}])");
    server.reply("offset=1", R"([{"word":"two","total_count":2}])");
    // An empty page is reported through the error callback, yet the words and the total gathered
    // so far stay.
    server.reply("offset=2", "[]");
    for (const int offset : {0, 1, 2}) {
        requestWords(offset);
    }

    EXPECT_THAT(answers, ElementsAre("ok", "ok", "no more words"));
    EXPECT_THAT(model.localWords, ElementsAre(isWord("one"), isWord("two")));
    EXPECT_EQ(model.dictionaryTotal, 2);
}

TEST_F(LegacyCatalogueTest, WithNobodySignedInTheDictionaryIsTheLocalStore) {
    requestWords(0);
    LocalStorage::addWord({.word = "one"});
    requestWords(0);
    // Asking for the first page again must not list the word twice.
    requestWords(0);

    EXPECT_THAT(answers, ElementsAre("no more words", "ok", "ok"));
    EXPECT_THAT(model.dictionaryWords, ElementsAre(isWord("one")));
    EXPECT_THAT(model.localWords, ElementsAre(isWord("one")));
    EXPECT_THAT(server.requests(), IsEmpty());

    // Both lists have to be emptied, as the local store fills each of them.
    controller.clearDictionaryCache();
    EXPECT_TRUE(model.localWords.empty() && model.dictionaryWords.empty());
}

}  // namespace
}  // namespace test
