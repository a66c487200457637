#include "screens/series_test.h"

#include "screens/light_scene.h"
#include "screens/select_chapter_scene.h"

namespace test {
using namespace engine;
using namespace velunar;
using std::to_string;

SeriesTest::SeriesTest() : AppTest(kPhone) {
    useScreen<VelunarSelectChapterScene>(SceneType::SelectChapter);
    useScreen<VelunarLightScene>(SceneType::LightSerial);
    SceneManager::loadScene(SceneType::Main);
    server.reply("cover", solidPicture(987, 200, Color3B{255, 0, 0}));
    server.reply("thumbnail", solidPicture(100, 56, Color3B{0, 0, 255}));
}

std::string SeriesTest::seasonsJson(const Series& series) const {
    const auto picture = [&](const std::string& name) {
        return '"' + (series.hasPictures ? server.url(name + ".png") : "") + '"';
    };
    std::string json;
    for (int season = 1; const int episodeCount : series.seasons) {
        json += (season > 1 ? ",\"" : "\"") + to_string(season) + R"(":{"cover_url":)" +
                picture("cover" + to_string(season)) + R"(,"episodes":[)";
        for (int episode = 1; episode <= episodeCount; ++episode) {
            const std::string id = to_string(100 * season + episode);
            json += (episode > 1 ? R"(,{"ID":)" : R"({"ID":)") + id + R"(,"episode":)" + to_string(episode) +
                    R"(,"is_watched":0,"title_en":"Episode )" + id + series.titleSuffix +
                    R"(","thumbnails":[)" + picture("thumbnail" + id) + "]}";
        }
        json += "]}";
        ++season;
    }
    return '{' + json + '}';
}

void SeriesTest::choose(const Series& series) {
    const std::string record = R"({"info":{"movie_id":7,"media_type":1,"slug":")" + series.slug +
                               R"(","title_en":")" + series.name + R"(","descr_ru":")" + series.description +
                               R"(","counts_publish":{"seasons":21,"episodes":12},"seasons":)" +
                               seasonsJson(series) + "}}";
    server.reply("getInfo", record);
    catalogue.current_preview = VelunarApiManager::parseFullInfo(record).info;
}

void SeriesTest::serveSimilarTitles() {
    std::string titles;
    for (int id = 20; id < 29; ++id) {
        titles += R"({"media_type":3,"title_en":"Similar","movie_id":)" + to_string(id) + "},";
    }
    titles.back() = ']';
    server.reply("getSimilar", '[' + titles);
}

void SeriesTest::open(SceneType page, const Series& series) {
    choose(series);
    SceneManager::pushScene(page);
    finishRequests();
    advance(0.5);
}

Node* SeriesTest::markOf(int episodeId) {
    for (Node* node : shownNodes()) {
        if (node->name() == "watched" && node->tag() == episodeId) {
            return node;
        }
    }
    return nullptr;
}

}  // namespace test
