/*
 * Runs the catalogue manager against a scripted server and checks the three places where a reply
 * can end up: the caller's callback, the lists in memory and the cache files. A test scripts a
 * reply for part of an address, starts requests and then calls outcome(), which lets them finish,
 * joins the noted answers with spaces and begins a new list of answers. Work done before outcome()
 * therefore shows what was answered at once from the cache. The cases cover caching, useless
 * replies, changes of user, cache file names and the prefix for static content.
 */
#include "catalogue/catalogue_test.h"
#include "catalogue/title_strings.h"
#include "core/deployment.h"
#include "core/user_manager.h"
#include "engine/net/http_client.h"
#include "engine/storage/settings.h"

namespace test {
using namespace engine;
using namespace testing;
using namespace velunar;

namespace {

// These texts are also compared with the cache files byte for byte, since a reply is stored as it
// was received and not written anew.
const std::string kOneTitle = R"({"dedoda": [{"movie_id": 1}]})";
const std::string kTwoTitles = R"({"dedoda": [{"movie_id": 1}, {"movie_id": 2}]})";
const std::string kFilm = R"({"info": {"movie_id": 5, "media_type": 3}})";

// The search goes on one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Adds a list request that notes "ok" or "fail". It does not wait, so a test can look at the state
// while the request is still under way.
class TitlesTest : public CatalogueTest {
public:
    void requestList(FilterCategoryType category = FilterCategoryType::All) {
        catalogue.requestList(category, onOk(), onFail);
    }
};

TEST_F(TitlesTest, RequestsGoToTheirExactAddresses) {
    // A value other than 60 is set first, so the 60s seen afterwards must come from the list
    // request itself.
    HttpClient::getInstance()->setTimeouts(1);
    requestList(FilterCategoryType::Films);
    EXPECT_THAT(HttpClient::getInstance()->timeouts(), FieldsAre(60, 60, _));
    // The films category has no filter of its own in the address. Just favourites and history add
    // one.
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getList?" + kStats);
    requestList(FilterCategoryType::Favorites);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getList?" + kStats + "&filter=favorites");
    requestList(FilterCategoryType::History);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getList?" + kStats + "&filter=history");
    catalogue.requestFullInfo("a:b", true, onOk(), onFail);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getInfo?subtitles=combined&slug=a:b&" + kStats);
    catalogue.requestSimilar("a:b", 6, onOk(), onFail);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getSimilar?slug=a:b&count=6&" + kStats);
    catalogue.requestServerInfo();
    EXPECT_EQ(lastTarget(), "/api/server.php?" + kStats);
}

TEST_F(TitlesTest, TheFirstCatalogueIsAwaitedAndLaterOnesComeFromTheCacheWhileARefreshRuns) {
    server.reply("getList", kOneTitle);
    requestList();
    // With no cache there is nothing to answer from, so the callback has to wait for the server.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(outcome(), "ok");
    EXPECT_EQ(stored("previews_cache"), kOneTitle);

    // The list in memory is emptied so that the title found below can only have been put there by
    // the next request.
    catalogue.previews.clear();
    server.reply("getList", kTwoTitles);
    requestList();
    // The answer is already there when requestList returns, and it holds the one title of the
    // cache although the server now has two.
    EXPECT_THAT(answers, ElementsAre("ok"));
    EXPECT_THAT(idsOf(catalogue.previews), ElementsAre(1));

    // Still a single "ok": the refresh replaces the list and the file but does not call back a
    // second time.
    EXPECT_EQ(outcome(), "ok");
    EXPECT_THAT(idsOf(catalogue.previews), ElementsAre(1, 2));
    EXPECT_EQ(stored("previews_cache"), kTwoTitles);
}

TEST_F(TitlesTest, AUselessReplyNeverReplacesAGoodCache) {
    store("previews_cache", kOneTitle);
    store("full_info_cache_up", kFilm);
    auto bodies = kUselessBodies;
    // This body is well-formed JSON, but its titles have no movie_id and so are not valid. It must
    // be refused like the unreadable ones.
    bodies.push_back(R"({"dedoda":[{"slug":"no-id"}],"info":{"slug":"no-id"}})");
    for (const std::string& body : bodies) {
        // All three addresses below contain "dedoda", so one rule serves each of them the same
        // body.
        server.reply("dedoda", body);
        requestList();
        catalogue.requestFullInfo("up", true, onOk(), onFail);
        catalogue.requestSimilar("up", 3, onOk(), onFail);

        // The list answers "ok" from its cache. Full information fails although a cache file for
        // "up" exists, because that request does not fall back on it; similar titles fail as well.
        EXPECT_EQ(outcome(), "ok fail fail") << body.substr(0, 30);
        EXPECT_THAT(idsOf(catalogue.previews), ElementsAre(1));
        EXPECT_EQ(stored("previews_cache"), kOneTitle);
        EXPECT_EQ(stored("full_info_cache_up"), kFilm);
    }
}

TEST_F(TitlesTest, AUselessCacheCountsAsNoneAndOnlyStatus200AsAnAnswer) {
    // The body is a good catalogue, so a failure can only be due to the status 201.
    server.reply("getList", kOneTitle, 201);
    for (const std::string& text : kUselessBodies) {
        store("previews_cache", text);
        store("full_info_cache_up", text);
        requestList();

        // Had the useless cache text been taken for a catalogue, the outcome would begin with
        // "ok".
        EXPECT_EQ(outcome(), "fail") << text.substr(0, 30);
        EXPECT_FALSE(catalogue.getFullInfo("up").isValid());
    }
    EXPECT_THAT(catalogue.previews, IsEmpty());
}

TEST_F(TitlesTest, AnErrorPageKeepsFavouritesAndHistoryButAnEmptyAnswerEmptiesThem) {
    // With status 200, an empty body and an empty object mean the same as an empty array: the user
    // has no such titles. Text that is not JSON, or another status, says nothing about the lists,
    // so title 9 must stay.
    const struct {
        std::string body;
        int status;
        std::string outcome;
        std::vector<int> ids;
    } cases[] = {
        {R"([{"movie_id":4}])", 200, "ok ok", {4}},
        {"[]", 200, "ok ok", {}},
        {"", 200, "ok ok", {}},
        {"{}", 200, "ok ok", {}},
        {"<html>", 200, "fail fail", {9}},
        {"[]", 500, "fail fail", {9}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.body);
        // Both lists are filled again in each round, or an emptied list from the round before
        // would hide whether this reply changed anything.
        catalogue.favorites = catalogue.history = {{.movie_id = 9}};
        server.reply("getList", expected.body, expected.status);
        requestList(FilterCategoryType::Favorites);
        requestList(FilterCategoryType::History);

        EXPECT_EQ(outcome(), expected.outcome);
        EXPECT_EQ(idsOf(catalogue.favorites), expected.ids);
        EXPECT_EQ(idsOf(catalogue.history), expected.ids);
    }
}

TEST_F(TitlesTest, ListsAskedForBeforeASignOutAreNotStored) {
    signIn();
    server.reply("getList", kOneTitle);
    // The addresses of favourites and history contain "getList" as well, so this narrower rule has
    // to win for them. Those two lists are bare arrays.
    server.reply("filter=", R"([{"movie_id":4}])");
    requestList();
    requestList(FilterCategoryType::Favorites);
    requestList(FilterCategoryType::History);
    // The three requests are still unanswered here. Their replies belong to the former user and
    // must be dropped, although they are good ones.
    signOut();

    EXPECT_EQ(outcome(), "fail fail fail");
    EXPECT_THAT(catalogue.getCatalogueSnapshot(), FieldsAre(IsEmpty(), IsEmpty(), IsEmpty(), _));
    // An empty text means an emptied file; a file that does not exist would read as "no file".
    EXPECT_EQ(stored("previews_cache"), "");

    // The refusal applies to requests begun before the sign-out, not to the signed-out state, so a
    // new request succeeds.
    requestList();
    EXPECT_EQ(outcome(), "ok");
}

TEST_F(TitlesTest, TheNextUserSeesTheTitlesButNoneOfTheFormerUsersMarks) {
    signIn();
    server.reply("getList", R"({"dedoda": [{"movie_id": 1, "is_favorite": 1, "is_watched": 1, "tc": 754},
                                           {"movie_id": 2, "title_en": "Up", "tc": 30}]})");
    server.reply("filter=", R"([{"movie_id": 1, "is_favorite": 1, "season": 2, "episode": 5}])");
    requestList();
    requestList(FilterCategoryType::Favorites);
    requestList(FilterCategoryType::History);
    EXPECT_EQ(outcome(), "ok ok ok");
    // The current title is a separate copy that carries season 2 and episode 5, which makes it one
    // more place where marks have to be cleared.
    catalogue.setCurrentPreviewInfo(catalogue.history.at(0));

    signOut();
    signIn({.id = 13});
    // The next user's request must fail, so that whatever is left in memory comes from the former
    // user. It also shows that the cache no longer answers, as the outcome would otherwise be
    // "ok".
    server.reply("getList", "", 500);
    requestList();
    EXPECT_EQ(outcome(), "fail");

    const CatalogueSnapshot left = catalogue.getCatalogueSnapshot();
    EXPECT_THAT(idsOf(left.previews), ElementsAre(1, 2));
    EXPECT_EQ(left.previews.at(1).title_en, "Up");
    // The general data of a title stays, such as its name, while flags, position and last episode
    // go back to their defaults. Before the sign-out the tc values were 754 and 30.
    for (const PreviewInfo& title : {left.previews.at(0), left.previews.at(1), catalogue.current_preview}) {
        EXPECT_FALSE(title.is_favorite || title.is_watched || title.in_history) << title.movie_id;
        EXPECT_EQ(std::tuple(title.tc, title.season, title.episode), std::tuple(0, 0, 0)) << title.movie_id;
    }
    EXPECT_THAT(left.favorites, IsEmpty());
    EXPECT_THAT(left.history, IsEmpty());
}

// The file holds no is_favorite member, so the confirmed like changes the list in memory and
// leaves the file as it is. The refresh then brings the very text that the file has. Skipping it
// as unchanged would leave the mark in memory, so the reply has to be applied even when it equals
// the cache.
TEST_F(TitlesTest, ARefreshLikeTheLastOneStillUndoesAMarkThatOnlyMemoryHeld) {
    store("previews_cache", kOneTitle);
    server.reply("toggleLike", R"({"movie_id": 1, "is_favorite": 1})");
    server.reply("getList", kOneTitle);
    server.hold("getList");
    requestList();
    catalogue.requestToggleLike(1, onOk(), onFail);
    awaitRequests("toggleLike");
    // One answer is the cached list, the other the like. The refresh is still held back at this
    // point.
    runUntil([&] { return answers.size() == 2; });
    ASSERT_TRUE(catalogue.previews.at(0).is_favorite) << "the cache has no mark to correct";

    server.release("getList");
    EXPECT_EQ(outcome(), "ok ok");
    EXPECT_FALSE(catalogue.previews.at(0).is_favorite) << "as the server and the file have it";
    EXPECT_EQ(stored("previews_cache"), kOneTitle);
}

TEST_F(TitlesTest, TheCachedCatalogueIsEmptiedWhenTheServerNoLongerKnowsTheUser) {
    signIn();
    store("previews_cache", kOneTitle);
    // The id -1 in the reply is enough to empty the cache; the test does not sign out itself.
    server.reply("get_user_info.php", R"({"id":-1})");

    ZudedeVuvorodAPIManager::getInstance()->requestUserInfo(kApiBaseUrl, {}, {});
    finishRequests();

    EXPECT_EQ(stored("previews_cache"), "");
}

TEST_F(TitlesTest, FullInformationIsCachedOnlyWhenAskedTo) {
    server.reply("getInfo", kFilm);
    int answeredId = 0;
    // With false as the second argument the caller gets the title, but reading the cache
    // afterwards still finds nothing valid.
    catalogue.requestFullInfo(
        "up", false, [&](const FullInfo& title) { answeredId = title.info.movie_id; }, onFail);
    finishRequests();
    EXPECT_EQ(answeredId, 5);
    EXPECT_FALSE(catalogue.getFullInfo("up").isValid());

    catalogue.requestFullInfo("up", true, onOk(), onFail);
    EXPECT_EQ(outcome(), "ok");
    EXPECT_EQ(stored("full_info_cache_up"), kFilm);
    EXPECT_EQ(catalogue.getFullInfo("up").info.movie_id, 5);
}

TEST_F(TitlesTest, ASlugCannotLeadOutOfTheDataDirectory) {
    const std::string slug = "x/../../escaped";
    // Used as it stands, the slug would give the path "full_info_cache_x/../../escaped", which
    // leads to "escaped" beside the data directory. Such a path can be opened only if its first
    // part exists, so without this directory the test would pass for the wrong reason.
    ASSERT_TRUE(files::createDirectory(dataPath("full_info_cache_x")));
    server.reply("getInfo", R"({"info":{"movie_id":5,"media_type":1,
                                "seasons":{"1":{"episodes":[{"ID":8,"is_watched":0}]}}}})");
    catalogue.requestFullInfo(slug, true, onOk(), onFail);
    EXPECT_EQ(outcome(), "ok");
    // Patching the cache builds the file name from the slug as well, so it has to arrive at the
    // same file as the request. The flag read back below proves that it did.
    catalogue.setWatchedInCache(slug, 5, false, 8, true);

    EXPECT_EQ(stored("../escaped"), "no file");
    EXPECT_TRUE(catalogue.getFullInfo(slug).serial.seasons.at(0).episodes.at(0).is_watched);
}

TEST_F(TitlesTest, NoTwoSlugsShareACacheFileAndOrdinaryOnesKeepTheirNames) {
    // Escaping the separators alone would not do: "a/b" would become "a%2Fb", which is itself the
    // second slug. The percent sign has to be escaped too. The pair with %5C and %5c differs in
    // letter case alone.
    const std::vector<std::string> slugs = {"a/b", "a%2Fb", "a%252Fb", "a\\b", "a%5Cb", "a%5cb", "%", "up"};
    for (std::size_t id = 1; id <= slugs.size(); ++id) {
        server.reply("getInfo", R"({"info": {"movie_id": )" + std::to_string(id) + "}}");
        catalogue.requestFullInfo(slugs[id - 1], true, onOk(), onFail);
        EXPECT_EQ(outcome(), "ok") << slugs[id - 1];
    }
    // Reading starts after all the files are written. If two slugs shared a file, the earlier one
    // would return the id of the later one.
    for (std::size_t id = 1; id <= slugs.size(); ++id) {
        EXPECT_EQ(catalogue.getFullInfo(slugs[id - 1]).info.movie_id, id) << slugs[id - 1];
    }
    // An ordinary slug appears unchanged in the file name. As the eighth in the list, "up" has id
    // 8.
    EXPECT_EQ(stored("full_info_cache_up"), R"({"info": {"movie_id": 8}})");
}

TEST_F(TitlesTest, SimilarTitlesArriveInTheServersOrder) {
    // The ids are out of numerical order to expose any sorting, and the empty object is left out
    // for want of a movie_id.
    server.reply("getSimilar", R"([{"movie_id":3},{},{"movie_id":2}])");
    std::vector<int> ids;
    catalogue.requestSimilar(
        "up", 3, [&](const auto& titles) { ids = idsOf(titles); }, onFail);
    finishRequests();

    EXPECT_THAT(ids, ElementsAre(3, 2));
}

TEST_F(TitlesTest, TheServersStaticPrefixOutlastsTheRunAndAWrongOneIsIgnored) {
    // The first value brings its own quotation marks and so is a JSON string, while 5 is sent as a
    // number. A number must not disturb the prefix already accepted.
    for (const char* prefix : {R"("https://pictures.example.com")", "5"}) {
        server.reply("server.php", std::string(R"({"static-url-prefix":)") + prefix + "}");
        catalogue.requestServerInfo();
        finishRequests();
        EXPECT_EQ(VelunarApiManager::get_static_url_prefix(), "https://pictures.example.com");
    }

    // Reloading discards settings that were not flushed, so the prefix survives only if it was
    // written out when it was accepted.
    Settings::getInstance()->reload();
    catalogue.initManager();
    EXPECT_EQ(VelunarApiManager::get_static_url_prefix(), "https://pictures.example.com");
}

TEST_F(TitlesTest, AStaticPrefixThatIsNotSafeIsNeitherTakenFromTheServerNorFromTheSettings) {
    // The entries fail in different ways: by their scheme, by having no scheme or no host, or by a
    // host that merely begins like the local address and then continues.
    const std::vector<std::string> unsafePrefixes = {"http://evil.example/",
                                                     "http://127.0.0.1.evil.example",
                                                     "javascript:alert(1)",
                                                     "file:///etc",
                                                     "https://",
                                                     "//evil.example",
                                                     ""};
    const PreviewInfo film{.movie_id = 1, .slug = "up", .media_type = MediaType::Film};
    // An accepted prefix that differs from the default comes first. Otherwise a refusal that fell
    // back to the default could not be told from one that keeps the current prefix.
    const std::string picturesUrl = server.url("pictures");
    server.reply("server.php", R"({"static-url-prefix":")" + picturesUrl + R"("})");
    catalogue.requestServerInfo();
    finishRequests();
    const std::string poster = VelunarStringUtils::getPosterUrl(film);
    ASSERT_EQ(poster, picturesUrl + "/img300x450/dedoda/up/poster_orig.jpg");

    for (const std::string& prefix : unsafePrefixes) {
        SCOPED_TRACE(prefix);
        server.reply("server.php", R"({"static-url-prefix":")" + prefix + R"("})");
        catalogue.requestServerInfo();
        finishRequests();
        EXPECT_EQ(VelunarStringUtils::getPosterUrl(film), poster);
        // Starting again from the flushed settings shows that the refused prefix was not saved
        // either.
        Settings::getInstance()->reload();
        catalogue.initManager();
        EXPECT_EQ(VelunarStringUtils::getPosterUrl(film), poster);
    }

    for (const std::string& prefix : unsafePrefixes) {
        SCOPED_TRACE(prefix);
        // The value now goes straight into the settings, past the check made on a server's reply,
        // so the check on loading has to catch it. With no accepted prefix left to keep, the
        // deployment's own one is used.
        Settings::getInstance()->setString("static_url_prefix", prefix);
        ASSERT_TRUE(Settings::getInstance()->flush());
        Settings::getInstance()->reload();
        catalogue.initManager();
        EXPECT_EQ(VelunarApiManager::get_static_url_prefix(), deployment().staticUrl);
    }
    // Each of the seven prefixes is refused once as a reply and once as a setting, which makes 14
    // messages. The messages must not repeat the refused address.
    EXPECT_EQ(occurrences(logText(), "static-content address that is not safe"), 2 * unsafePrefixes.size());
    EXPECT_THAT(logText(), Not(HasSubstr("evil")));
}

}  // namespace
}  // namespace test
