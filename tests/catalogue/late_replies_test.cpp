#include "catalogue/catalogue_test.h"

namespace test {
using namespace testing;
using namespace velunar;

namespace {

/// The series "up" as the catalogue lists it for someone who has neither liked nor watched it.
const std::string kCatalogue = R"({"dedoda":[{"movie_id":7,"slug":"up","is_favorite":0,"is_watched":0}]})";

/// The catalogue as the server has it after one of Anna's marks.
std::string catalogueWith(const std::string& mark) {
    std::string text = kCatalogue;
    const std::string unmarked = '"' + mark + "\":0";
    return text.replace(text.find(unmarked), unmarked.size(), '"' + mark + "\":1");
}

/// Its record, with the mark and the place of its one episode.
std::string seriesRecord(int isWatched, int seconds = 0) {
    const std::string episode =
        R"({"ID":70,"is_watched":)" + std::to_string(isWatched) + R"(,"tc":)" + std::to_string(seconds) + "}";
    return R"({"info":{"movie_id":7,"slug":"up","media_type":1,"seasons":{"1":{"episodes":[)" + episode +
           "]}}}}";
}

/// When the server's late answer to Anna lands.
enum class Landing { ForTheSameUser, WhileNobodyIsSignedIn, AfterTheNextUsersList };

/// Anna, signed in on a shared device, has her catalogue. She asks for something and the server answers
/// late, by which time she may have signed out and Boris may have signed in and got his own catalogue.
class LateReplyTest : public CatalogueTest, public WithParamInterface<Landing> {
public:
    LateReplyTest() {
        signIn();
        server.reply("getList", kCatalogue);
        catalogue.requestList(FilterCategoryType::All, onOk(), onFail);
        EXPECT_EQ(outcome(), "ok");
        catalogue.setCurrentPreviewInfo(catalogue.previews.at(0));
    }

    /// Whether what the server answered is still Anna's to see.
    static bool isForAnna() { return GetParam() == Landing::ForTheSameUser; }

    /// The catalogue that the one who is signed in when the answer lands has in the cache.
    static std::string cachedCatalogue() {
        return GetParam() == Landing::WhileNobodyIsSignedIn ? "" : kCatalogue;
    }

    /// The server holds back what matches `pattern` for 12 seconds, while the case's sign-outs and sign-ins
    /// happen, and then answers.
    void answerLate(const std::string& pattern, std::size_t requests = 1) {
        server.hold(pattern);
        awaitRequests(pattern, requests);
        advance(12);
        if (GetParam() != Landing::ForTheSameUser) {
            signOut();
        }
        if (GetParam() == Landing::AfterTheNextUsersList) {
            signIn({.id = 13, .name = "Борис", .email = "boris@example.com"});
            bool hasList = false;
            catalogue.requestList(
                FilterCategoryType::All, [&] { hasList = true; }, onFail);
            runUntil([&] { return hasList; });
        }
        server.release(pattern);
        finishRequests();
    }
};

std::string nameOf(const TestParamInfo<Landing>& landing) {
    constexpr const char* kNames[] = {"ForTheSameUser", "WhileNobodyIsSignedIn", "AfterTheNextUsersList"};
    return kNames[static_cast<int>(landing.param)];
}

INSTANTIATE_TEST_SUITE_P(Orders, LateReplyTest,
                         Values(Landing::ForTheSameUser, Landing::WhileNobodyIsSignedIn,
                                Landing::AfterTheNextUsersList),
                         nameOf);

TEST_P(LateReplyTest, ALikeIsShownOnlyToWhoeverTappedIt) {
    server.reply("toggleLike", R"({"movie_id": 7, "is_favorite": 1})");
    catalogue.requestToggleLike(
        7, [this](bool isLiked) { answers.push_back(isLiked ? "liked" : "unliked"); }, onFail);
    answerLate("toggleLike");

    EXPECT_EQ(outcome(), isForAnna() ? "liked" : "fail");
    EXPECT_EQ(catalogue.getPreviewInfo(7).is_favorite, isForAnna());
    EXPECT_EQ(catalogue.current_preview.is_favorite, isForAnna()) << "the heart of the title's page";
    EXPECT_EQ(stored("previews_cache"), isForAnna() ? catalogueWith("is_favorite") : cachedCatalogue());
}

TEST_P(LateReplyTest, AWatchedMarkIsShownOnlyToWhoeverSetIt) {
    store("full_info_cache_up", seriesRecord(0));
    server.reply("toggleWatched", R"({"is_watched": 1, "is_post_watched": 1})");
    catalogue.requestToggleWatched("up", 7, 70, 1);
    answerLate("toggleWatched");

    EXPECT_EQ(catalogue.getPreviewInfo(7).is_watched, isForAnna());
    EXPECT_EQ(stored("previews_cache"), isForAnna() ? catalogueWith("is_watched") : cachedCatalogue());
    EXPECT_EQ(stored("full_info_cache_up"), seriesRecord(isForAnna() ? 1 : 0));
}

TEST_P(LateReplyTest, ATitlesRecordAndItsSimilarTitlesAreOnlyForWhoeverAskedForThem) {
    server.reply("getInfo", seriesRecord(1, 754));
    server.reply("getSimilar", R"([{"movie_id": 8, "is_favorite": 1, "tc": 30}])");
    catalogue.requestFullInfo("up", true, onOk(), onFail);
    catalogue.requestSimilar("up", 6, onOk(), onFail);
    answerLate("slug=up", 2);

    EXPECT_EQ(outcome(), isForAnna() ? "ok ok" : "fail fail");
    EXPECT_EQ(stored("full_info_cache_up"), isForAnna() ? seriesRecord(1, 754) : "no file");
}

}  // namespace
}  // namespace test
