/*
 * Covers what happens around playing a title: fetching an episode and its video addresses, sending
 * progress, and marking titles as liked or watched. Replies are scripted on the test server, and
 * the results are checked in the callbacks, the lists in memory and the cache files. Two themes
 * recur. Requests that depend on each other keep their order without blocking others, and a mark
 * is changed locally according to the server's confirmation, with the cache file patched in place.
 */
#include <atomic>

#include "catalogue/catalogue_test.h"

namespace test {
using namespace testing;
using namespace velunar;

namespace {

// The line goes into the JSON unescaped, so it must contain no quotation marks or backslashes. The
// numeric flag is needed, because without it the subtitles would not count.
std::string episodeSaying(const std::string& line) {
    return R"({"subs_exist_en": 1, "subtitles": [{"en": ")" + line + R"("}]})";
}

// The like and episode helpers only start a request, and the test then waits with outcome().
// Toggling the watched mark takes no callbacks and leaves no answer to wait for, so that helper
// finishes the requests itself.
class WatchingTest : public CatalogueTest {
public:
    /// A success is noted as the episode's first line.
    void requestEpisode(bool save = true) {
        // Reading the first line relies on a success having subtitles; at() would throw on an
        // empty list.
        const auto noteLine = [this](const EpisodeFullInfo& episode) {
            answers.push_back(episode.subtitles.at(0).en);
        };
        catalogue.requestEpisode(7, 70, MediaType::LightSeries, "a/b", save, noteLine, onFail);
    }

    void toggleLike(const std::string& reply) {
        server.reply("toggleLike", reply);
        catalogue.requestToggleLike(
            7, [this](bool isLiked) { answers.push_back(isLiked ? "liked" : "unliked"); }, onFail);
    }

    void toggleWatched(int postId, const std::string& reply) {
        server.reply("toggleWatched", reply);
        catalogue.requestToggleWatched("up", 7, postId, 1);
        finishRequests();
    }
};

TEST_F(WatchingTest, RequestsGoToTheirExactAddresses) {
    requestEpisode();
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getEpisodeData?" + kStats +
                                "&mediaType=2&movieID=7&postID=70&slug=a%2Fb&wrap_words=true");
    catalogue.requestVideoUrl("a/b", 7, 1, 2, 3, onOk(), onFail);
    EXPECT_EQ(lastTarget(),
              "/api2/dedoda/getUrl?slug=a%2Fb&movie_id=7&is_series=1&season=2&episode=3&" + kStats);
    // With is_series 0 the season and episode are left out, although 2 and 3 are passed.
    catalogue.requestVideoUrl("up", 7, 0, 2, 3, onOk(), onFail);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/getUrl?slug=up&movie_id=7&is_series=0&" + kStats);
    catalogue.requestToggleLike(7, onOk(), onFail);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/toggleLike?movie_id=7&" + kStats);
    catalogue.requestToggleWatched("up", 7, 70, 1);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/toggleWatched?" + kStats + "&movie_id=7&post_id=70&watched=1");
    // Without an episode the post_id is omitted and not sent as a special number. The mark then
    // concerns the title as a whole.
    catalogue.requestToggleWatched("up", 7, kNoId, 0);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/toggleWatched?" + kStats + "&movie_id=7&watched=0");
    catalogue.requestSendProgress(7, 70, 30);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/updateProgress?" + kStats + "&movie_id=7&episode_id=70&tc=30");
    catalogue.requestSendProgress(7, kNoId, 60);
    EXPECT_EQ(lastTarget(), "/api2/dedoda/updateProgress?" + kStats + "&movie_id=7&tc=60");
    catalogue.sendSeriesViewEvent(70, 2, "/a b");
    // The event's fields travel in the body, so the address has no query. In the body the uri is
    // percent-encoded, the slash included.
    EXPECT_EQ(lastTarget(), "/api/dedoda/pm_feedback.php");
    EXPECT_EQ(server.requests().back().body, "action=log&post_id=70&is_light=0&uri=%2Fa%20b&app_id=velunar");
}

TEST_F(WatchingTest, NothingIsSentWithoutATitleOrAnEpisode) {
    catalogue.requestToggleWatched("up", kNoId, kNoId, 1);
    catalogue.requestSendProgress(kNoId, kNoId, 30);

    // An empty target means that no request reached the server.
    EXPECT_EQ(lastTarget(), "");
}

TEST_F(WatchingTest, ProgressReportsWaitForEachOtherButHoldUpNothingElse) {
    server.hold("updateProgress");
    catalogue.requestSendProgress(7, 70, 30);
    catalogue.requestSendProgress(7, 70, 60);
    awaitRequests("updateProgress");
    catalogue.requestVideoUrl("up", 7, 0, 0, 0, onOk(), onFail);
    // Any answer will do here. It proves that the video request got through while the first report
    // was still without a reply.
    runUntil([&] { return !answers.empty(); });
    // The second report must not have been sent yet. Were both under way together, the older
    // position could arrive last and overwrite the newer one.
    EXPECT_THAT(server.requestsTo("updateProgress"), SizeIs(1));

    server.release("updateProgress");
    EXPECT_THAT(lastTarget(), EndsWith("tc=60"));
}

TEST_F(WatchingTest, QuickTapsOnAMarkReachTheServerInTheirOrderAndNothingElseHoldsThemUp) {
    catalogue.previews = {{.movie_id = 7}, {.movie_id = 8}};
    // The handlers hold their own references to these counters, which therefore last as long as
    // the handlers do. Being atomic, they can be read here while a handler changes them.
    const auto liked = std::make_shared<std::atomic<int>>(0);
    const auto watched = std::make_shared<std::atomic<int>>(0);
    server.handle("toggleLike", [liked](const ReceivedRequest& request) {
        const std::string id = request.parameter("movie_id");
        // fetch_xor returns the value before the change, so the second xor turns it into the new
        // one: the first tap replies 1 and the next replies 0. Title 8 is always reported as
        // liked.
        const int isFavorite = id == "7" ? liked->fetch_xor(1) ^ 1 : 1;
        return Reply{.body =
                         R"({"movie_id": )" + id + R"(, "is_favorite": )" + std::to_string(isFavorite) + "}"};
    });
    server.handle("toggleWatched", [watched](const ReceivedRequest& request) {
        *watched = std::stoi(request.parameter("watched"));
        return Reply{.body = R"({"is_watched": )" + request.parameter("watched") + "}"};
    });
    // The queue stands still behind a report that gets no answer.
    server.hold("updateProgress");
    // The blocked report is for title 9, which has no part in the marks, so it shows that marks do
    // not wait behind progress.
    catalogue.requestSendProgress(9, kNoId, 30);
    awaitRequests("updateProgress");
    // The ampersand ends the number, so the pattern matches title 7 but not an id that merely
    // begins with 7.
    server.hold("movie_id=7&");
    catalogue.requestToggleLike(7, onOk(), onFail);
    catalogue.requestToggleLike(7, onOk(), onFail);
    catalogue.requestToggleWatched("up", 7, kNoId, 1);
    catalogue.requestToggleWatched("up", 7, kNoId, 0);
    awaitRequests("movie_id=7&");
    // Title 8 gets its answer while title 7 and the report are both held back, so the order is
    // kept per title and not for all marks together.
    catalogue.requestToggleLike(8, onOk(), onFail);
    runUntil([&] { return !answers.empty(); });
    EXPECT_TRUE(catalogue.previews[1].is_favorite);
    // Of the four marks for title 7 just the first has been sent; the others wait for its reply.
    EXPECT_THAT(server.requestsTo("movie_id=7&"), SizeIs(1));

    server.release("movie_id=7&");
    server.release("updateProgress");
    finishRequests();
    std::vector<std::string> sent;
    for (const ReceivedRequest& request : server.requestsTo("movie_id=7&")) {
        // A like has no watched parameter, which is why the expected text for it ends in a space.
        sent.push_back(request.target.substr(0, request.target.find('?')) + " " +
                       request.parameter("watched"));
    }
    EXPECT_THAT(sent, ElementsAre("/api2/dedoda/toggleLike ", "/api2/dedoda/toggleLike ",
                                  "/api2/dedoda/toggleWatched 1", "/api2/dedoda/toggleWatched 0"));
    // Two taps on each mark bring it back to where it began: 0, 1, 0. In any other order the
    // server could end with title 7 watched, and the list in memory would no longer agree with it.
    EXPECT_EQ(std::pair(liked->load(), watched->load()), std::pair(0, 0));
    EXPECT_FALSE(catalogue.previews[0].is_favorite || catalogue.previews[0].is_watched);
}

TEST_F(WatchingTest, ACachedEpisodeAnswersAtOnceAndIsRefreshedInSilence) {
    server.reply("getEpisodeData", episodeSaying("first"));
    // Without saving, the answer arrives but no file is made, so the next request has to go to the
    // server again. That one saves.
    requestEpisode(false);
    EXPECT_EQ(outcome(), "first");
    EXPECT_EQ(stored("episode_info_cache_70"), "no file");
    requestEpisode();
    EXPECT_EQ(outcome(), "first");

    server.reply("getEpisodeData", episodeSaying("second"));
    requestEpisode();
    // The cached line answers before requestEpisode returns. The new text goes to the file for the
    // next time, and no second answer follows.
    EXPECT_THAT(answers, ElementsAre("first"));
    EXPECT_EQ(outcome(), "first");
    EXPECT_EQ(stored("episode_info_cache_70"), episodeSaying("second"));
}

TEST_F(WatchingTest, AnEpisodeWithoutSubtitlesIsNeitherAnAnswerNorACache) {
    auto bodies = kUselessBodies;
    // The list has a line, but the flag for English is a boolean and not a number, and the one for
    // Russian is 0. Neither announces subtitles, so the line does not count.
    bodies.push_back(R"({"subs_exist_en":true,"subs_exist_ru":0,"subtitles":[{"en":"unflagged"}]})");
    for (const std::string& body : bodies) {
        server.reply("getEpisodeData", body);
        // The same body is put into the cache, so neither source can provide an answer.
        store("episode_info_cache_70", body);
        requestEpisode();
        EXPECT_EQ(outcome(), "fail") << body.substr(0, 30);

        // With a good cache in place the same reply goes unnoticed by the caller and must not
        // overwrite the file.
        store("episode_info_cache_70", episodeSaying("kept"));
        requestEpisode();
        EXPECT_EQ(outcome(), "kept");
        EXPECT_EQ(stored("episode_info_cache_70"), episodeSaying("kept"));
    }
}

TEST_F(WatchingTest, AnyObjectAnswersForTheVideoUrls) {
    // Any object is a success, even if its member has the wrong type, and unusable addresses come
    // back as empty texts. An array or broken JSON fails. The callback receives video, audio and
    // hls in this order, whatever the order in the reply.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hls_url":"h","audio_url":"a","video_url":"v"})", "v|a|h"},
        {R"({"video_url":5})", "||"},
        {"[]", "fail"},
        {"{", "fail"}};
    const auto noteUrls = [&](auto video, auto audio, auto hls) {
        answers.push_back(video + "|" + audio + "|" + hls);
    };
    for (const auto& [body, expected] : cases) {
        server.reply("getUrl", body);
        catalogue.requestVideoUrl("up", 7, 0, 0, 0, noteUrls, onFail);
        EXPECT_EQ(outcome(), expected);
    }
}

TEST_F(WatchingTest, AConfirmedLikeCorrectsTheListTheCurrentTitleAndTheCache) {
    catalogue.previews = {{.movie_id = 6}, {.movie_id = 7}};
    catalogue.current_preview = {.movie_id = 7};
    // The cache holds members that have nothing to do with the mark, one of them deeply nested.
    // Patching has to carry them all over.
    store("previews_cache", R"({"dedoda": [{"movie_id": 6, "is_favorite": 0},
        {"title_ru": "Вверх", "movie_id": 7, "is_favorite": 0, "rating": 7.1}], "more": )" +
                                kDeeplyNested + "}");

    // Any number other than 0 counts as liked. The 5 is written to the cache as 1.
    toggleLike(R"({"movie_id":7,"is_favorite":5})");

    EXPECT_EQ(outcome(), "liked");
    EXPECT_FALSE(catalogue.previews[0].is_favorite);
    EXPECT_TRUE(catalogue.previews[1].is_favorite);
    EXPECT_TRUE(catalogue.current_preview.is_favorite);
    // The patched file loses its spaces but keeps the order of members, the 7.1 and the nested
    // part. Comparing inside EXPECT_TRUE keeps these long texts out of a failure message.
    EXPECT_TRUE(stored("previews_cache") ==
                R"({"dedoda":[{"movie_id":6,"is_favorite":0},)"
                R"({"title_ru":"Вверх","movie_id":7,"is_favorite":1,"rating":7.1}],"more":)" +
                    kDeeplyNested + "}");
}

TEST_F(WatchingTest, ALikeThatIsUnconfirmedOrOfAnotherTitleChangesNothing) {
    const std::string cache =
        R"({"dedoda": [{"movie_id": 7, "is_favorite": 0}, {"movie_id": 8, "is_favorite": 0}]})";
    store("previews_cache", cache);
    catalogue.previews = {{.movie_id = 7}};
    catalogue.current_preview = {.movie_id = 7};
    // A boolean flag, a missing id and an array confirm nothing. A reply about title 8 is passed
    // on to the caller but changes neither title 7 nor the cached title 8. The last reply agrees
    // with the cache, which must then stay as it is, spaces included; a needless rewrite would
    // remove them.
    const std::pair<const char*, const char*> cases[] = {{R"({"movie_id":7,"is_favorite":true})", "fail"},
                                                         {R"({"is_favorite":1})", "fail"},
                                                         {"[7,1]", "fail"},
                                                         {R"({"movie_id":8,"is_favorite":1})", "liked"},
                                                         {R"({"movie_id":7,"is_favorite":0})", "unliked"}};
    for (const auto& [reply, expected] : cases) {
        toggleLike(reply);
        EXPECT_EQ(outcome(), expected) << reply;
        EXPECT_FALSE(catalogue.previews[0].is_favorite || catalogue.current_preview.is_favorite) << reply;
        EXPECT_EQ(stored("previews_cache"), cache) << reply;
    }
}

TEST_F(WatchingTest, AWatchedMarkCorrectsTheTitleAndTheFirstSuchEpisode) {
    // Season "0" is a number and has to be skipped. Episode 70 stands in both "2" and "1", and
    // just the one that comes first in the text takes the flag.
    const auto seriesWith = [](const std::string& flag) {
        return R"({"info":{"is_watched":0,"seasons":{"0":7,"2":{"episodes":[{"ID":70,"is_watched":)" + flag +
               R"(}]},"1":{"episodes":[{"ID":70,"is_watched":0}]}}}})";
    };
    catalogue.previews = {{.movie_id = 7}};
    store("previews_cache", R"({"dedoda":[{"movie_id":7,"is_watched":0}]})");
    store("full_info_cache_up", seriesWith("0"));

    // One reply carries two marks: is_watched for the title and is_post_watched for the episode.
    toggleWatched(70, R"({"is_watched":1,"is_post_watched":1})");
    // An unreadable reply leaves the marks just set as they are.
    toggleWatched(70, "<html>");
    EXPECT_TRUE(catalogue.previews[0].is_watched);
    EXPECT_EQ(stored("previews_cache"), R"({"dedoda":[{"movie_id":7,"is_watched":1}]})");
    // The title's own is_watched inside this file stays 0. Here the patch reaches the episode, and
    // the title's mark goes to the catalogue.
    EXPECT_EQ(stored("full_info_cache_up"), seriesWith("1"));

    // A missing member in a readable object reads as 0, so "{}" clears the title's mark. No
    // episode is named, so the episode keeps its own.
    toggleWatched(kNoId, "{}");
    EXPECT_FALSE(catalogue.previews[0].is_watched);
    EXPECT_EQ(stored("previews_cache"), R"({"dedoda":[{"movie_id":7,"is_watched":0}]})");
    EXPECT_EQ(stored("full_info_cache_up"), seriesWith("1"));
}

TEST_F(WatchingTest, AUselessCacheIsNotPatched) {
    for (const std::string& text : kUselessBodies) {
        store("previews_cache", text);
        store("full_info_cache_up", text);
        // The patching methods are called directly, without a request. Text they cannot use must
        // be left byte for byte and not replaced by an empty catalogue.
        catalogue.setFavoriteInPreviewCache(1, true);
        catalogue.setWatchedInCache("up", 1, true, 70, true);

        EXPECT_TRUE(stored("previews_cache") == text && stored("full_info_cache_up") == text)
            << text.substr(0, 30);
    }
}

}  // namespace
}  // namespace test
