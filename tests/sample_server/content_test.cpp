#include <set>

#include "sample_server/catalogue.h"
#include "sample_server/content/table.h"
#include "sample_server/server_fixture.h"

namespace sample_server {
namespace {

class ContentTest : public SampleServerTest {
protected:
    /// Notes every address that the value names, also inside markup.
    void collectUrls(const rapidjson::Value& value) {
        if (value.IsArray()) {
            std::for_each(value.Begin(), value.End(), [this](const auto& element) { collectUrls(element); });
        } else if (value.IsObject()) {
            std::for_each(value.MemberBegin(), value.MemberEnd(),
                          [this](const auto& member) { collectUrls(member.value); });
        } else if (value.IsString()) {
            for (const std::string& piece : split(value.GetString(), '"')) {
                if (piece.find("/clips/") != std::string::npos || piece.starts_with("http") ||
                    piece.ends_with(".jpg")) {
                    urls.insert(piece);
                }
            }
        }
    }

    void collectEpisodeUrls(int movieId, const rapidjson::Value& episode) {
        collectUrls(
            get(concat("/api2/dedoda/getEpisodeData?movieID=", movieId, "&postID=", episode["ID"].GetInt())));
        collectUrls(get(concat("/api2/dedoda/getUrl?is_series=1&movie_id=", movieId, "&season=",
                               episode["season"].GetInt(), "&episode=", episode["episode"].GetInt())));
    }

    void expectEveryUrlServed() {
        for (const std::string& url : urls) {
            EXPECT_EQ(statusOf(url), status::kOk) << url;
        }
    }

    std::set<std::string> urls;
};

TEST_F(ContentTest, EveryTitleHasItsPicturesStreamsAndSimilarTitles) {
    const rapidjson::Document list = get("/api2/dedoda/getList");
    for (const auto& entry : list["dedoda"].GetArray()) {
        const std::string slug = textOf(entry["slug"]);
        const int id = entry["movie_id"].GetInt();
        const bool isSeries = entry["media_type"].GetInt() <= 2;
        const rapidjson::Document full = get("/api2/dedoda/getInfo?slug=" + slug);
        collectUrls(full);
        urls.insert(
            concat(isSeries ? "/img300x450/series/video/" : "/img300x450/dedoda/", slug, "/poster_orig.jpg"));
        urls.insert(concat(isSeries ? "/series/videos/" : "/dedoda/", slug, "/s8_large.jpg"));
        ASSERT_TRUE(isSeries ? full["info"].HasMember("seasons") : full.HasMember("subtitles")) << slug;
        if (isSeries) {
            for (const auto& season : full["info"]["seasons"].GetObject()) {
                for (const auto& episode : season.value["episodes"].GetArray()) {
                    collectEpisodeUrls(id, episode);
                }
            }
        } else {
            collectUrls(get(concat("/api2/dedoda/getUrl?is_series=0&movie_id=", id)));
        }
        EXPECT_EQ(get("/api2/dedoda/getSimilar?count=9&slug=" + slug).Size(), 9u);
    }
    EXPECT_THAT(urls, testing::Contains(testing::EndsWith(".m3u8")));
    urls.insert({"/userphoto/1-75.jpg", "/userphoto/44-200.jpg"});
    expectEveryUrlServed();
}

TEST_F(ContentTest, EveryWordSpokenHasATranslationAndRecordings) {
    const Catalogue catalogue(options.contentDirectory, 0);
    std::set<std::string> spoken;
    for (const auto& [name, clip] : catalogue.content().clips) {
        for (const Line& line : clip.lines) {
            std::ranges::copy(wordsOf(line), std::inserter(spoken, spoken.end()));
            std::ranges::copy(expressionsOf(line), std::inserter(spoken, spoken.end()));
        }
    }
    for (const std::string& word : spoken) {
        const rapidjson::Document info =
            get("/api/dict/wordinfo.php?word=" + httplib::detail::encode_query_param(word));
        ASSERT_TRUE(info.HasMember("word")) << word;
        EXPECT_EQ(info["speakers"].Size(), 6u);
        collectUrls(info);
    }
    EXPECT_THAT(urls, testing::Contains(testing::HasSubstr("/line-")));
    expectEveryUrlServed();
    EXPECT_FALSE(get("/api/dict/wordinfo.php?word=xyzzy").HasMember("word"));
}

TEST_F(ContentTest, AStretchedCatalogueGivesEachTitleItsOwnPosterAddress) {
    options.titleCount = 100;
    restart();
    const rapidjson::Document list = get("/api2/dedoda/getList");
    for (const auto& entry : list["dedoda"].GetArray()) {
        urls.insert("/img300x450/dedoda/" + textOf(entry["slug"]) + "/poster_orig.jpg");
    }
    EXPECT_EQ(urls.size(), 100u);
    expectEveryUrlServed();
}

}  // namespace
}  // namespace sample_server
