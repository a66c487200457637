#pragma once

#include <string>
#include <vector>

#include "catalogue/api_manager.h"
#include "player/toolbar.h"
#include "player/view_scene.h"
#include "support/app_test.h"
#include "support/fake_media.h"

namespace test {

/// Line n lasts from 10 n + 2 to 10 n + 8 seconds, and reads "Line n goes here" and "Строка n".
std::vector<velunar::SubtitleInfo> numberedLines(int count);

/// A word of an English line, which keeps the space after it. Null if none is shown.
engine::Label* findWord(const std::string& word);

struct Film {
    int savedPosition = 0;
    bool hasRussian = true;
    std::vector<velunar::SubtitleInfo> lines = numberedLines(50);
};

/// Of a series with two seasons of two episodes. Its id is 100 × season + episode, and its one line lasts
/// from 2 to 8 seconds.
struct Episode {
    int season = 1;
    int episode = 1;
    int savedPosition = 0;
    bool hasEnglish = true;
    bool hasRussian = true;
};

/// The player on top of a blank title page, with streams of ten minutes that follow the clock.
class PlayerTest : public AppTest {
protected:
    static constexpr int kMovieId = 7;
    static constexpr char kPlayIcon[] = "ZudedeVuvorodVelunar/Play.png";
    static constexpr char kPauseIcon[] = "ZudedeVuvorodVelunar/Pause-1.png";
    static constexpr char kSettingsIcon[] = "ZudedeVuvorodVelunar/player_settings_icon.png";

    PlayerTest();

    FakeMedia media;
    velunar::VelunarApiManager& catalogue = *velunar::VelunarApiManager::getInstance();

    void choose(const Film& film);
    void choose(const Episode& episode);
    static void pushPlayer();

    /// Lets the replies arrive and the first ticks pass.
    void settle();
    void openFilm(const Film& film = {});
    void openEpisode(const Episode& episode = {});

    FakeStream& stream() const { return media.last(); }

    /// As if the video had played up to there.
    void skipTo(double seconds);
    void tick() { advance(2 * kFrame); }

    void tapPicture(const std::string& path) { tap(findPicture(path)); }
    void doubleTapAt(double shareOfWidth);
    void openCardOf(const std::string& word);
    void openSettings();

    static velunar::VelunarViewScene* player() { return find<velunar::VelunarViewScene>(); }
    static velunar::PlayerToolbar& toolbar() { return *find<velunar::PlayerToolbar>(); }
    static engine::Vec2 pointOnSlider(const engine::Slider& slider, double share);

    /// Empty if none is shown.
    static std::string russianLine();

    /// In the order in which the server got them.
    std::vector<int> reportedPositions();
};

}  // namespace test
