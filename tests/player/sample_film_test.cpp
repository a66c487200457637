#include "catalogue/api_manager.h"
#include "core/deployment.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "player/player_test.h"
#include "sample_server/server.h"
#include "ui/baloon.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;

/// A film of the sample server, really decoded. Its two people take turns, and whoever speaks steps forward.
class SampleFilmTest : public AppTest {
protected:
    SampleFilmTest() {
        setDeployment({.apiUrl = site_.apiUrl(), .staticUrl = site_.staticUrl()});
        SceneManager::loadScene(SceneType::AboutFilm);
        const auto choose = [this](FullInfo info) {
            film = info;
            VelunarApiManager::getInstance()->current_preview = info.info;
            VelunarApiManager::getInstance()->current_full_info = std::move(info);
        };
        VelunarApiManager::getInstance()->requestFullInfo("night-train-north", false, choose, [] {});
        finishRequests();
    }

    FullInfo film;

    /// The video keeps its own time; the player gets a tick for whatever the decoder reports. A line
    /// that a busy machine has slept through is played again.
    bool playUntilLine(const SubtitleInfo& line) {
        return runUntil([&] {
            if (auto* const video = find<VideoPlayer>(); video && video->currentTime() >= line.finish) {
                video->seekTo(line.start);
            }
            advance(2 * kFrame);
            return findText(line.ru) != nullptr;
        });
    }

    static std::string personInFront() {
        const Image screen = Stage::get().capture();
        return distance(screen, posterOf("maya")) < distance(screen, posterOf("oliver")) ? "maya" : "oliver";
    }

private:
    static Image posterOf(const std::string& person) {
        const std::string path =
            sample_server::defaultContentDirectory() + "/static/clips/train/" + person + ".jpg";
        return Image::decode(files::read(path).value()).value();
    }

    /// Over the band of the video that neither the top panel nor the subtitles' shade covers.
    static long distance(const Image& screen, const Image& poster) {
        const double scale = static_cast<double>(screen.width()) / poster.width();
        const double letterbox = (screen.height() - poster.height() * scale) / 2;
        long sum = 0;
        for (int y = poster.height() / 8; y < poster.height() * 3 / 8; ++y) {
            for (int x = 0; x < poster.width(); ++x) {
                sum += std::abs(screen.at(truncateToInt(x * scale), truncateToInt(letterbox + y * scale)).g -
                                poster.at(x, y).g);
            }
        }
        return sum;
    }

    sample_server::Server site_{{}};
};

TEST_F(SampleFilmTest, EachLineShowsOverThePersonWhoSaysIt) {
    struct Moment {
        int line;
        std::string word;
        std::string person;
    };
    pushScreen<VelunarViewScene>(SceneType::Player);
    for (const auto& [line, word, person] :
         {Moment{0, "night", "maya"}, {1, "you", "oliver"}, {2, "your", "maya"}}) {
        ASSERT_TRUE(playUntilLine(film.subtitles.at(line)));
        screenshot("player-playing");

        // The card stops the video, and dims nothing for as long as the clock stands.
        tap(findWord(word));
        EXPECT_GE(find<VideoPlayer>()->currentTime(), film.subtitles.at(line).start);
        ASSERT_TRUE(runUntil([&] { return personInFront() == person; })) << word;

        finishRequests();
        advance(1);
        screenshot("player-card");
        IBaloon::closeLastBaloon();
        advance(1);
    }

    tap(visibleSize().center());
    tap(visibleSize().center());
    finishRequests();
    EXPECT_TRUE(findText("Да, и вы как раз вовремя."));
    screenshot("player-phrases");
}

}  // namespace
}  // namespace test
