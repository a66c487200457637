/*
 * Supplies what the player tests share: a catalogue filled with a made-up film or series, server
 * replies that match it, and steps for opening and handling the player. A test chooses what to
 * watch, pushes the player and settles, and openFilm and openEpisode do all three. The steps can
 * also be taken one by one, so that a test may change replies or the app's state while requests
 * are under way. Reported positions are read back from the requests that the server has received.
 */
#include "player/player_test.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "player/audio_player.h"
#include "player/subtitle_panel.h"

namespace test {
using namespace engine;
using namespace velunar;
namespace {

constexpr double kCardOpeningSeconds = 1;
constexpr double kPopupOpeningSeconds = 0.6;

// The ID is unique as long as a season has fewer than 100 episodes: season 2, episode 1 gives 201.
SerialSeasonEpisodeInfo recordOf(const Episode& episode) {
    return {.ID = 100 * episode.season + episode.episode,
            .episode = episode.episode,
            .season = episode.season,
            .title_en = "The Letter",
            .subs_exist_ru = episode.hasRussian,
            .subs_exist_en = episode.hasEnglish,
            .tc = episode.savedPosition};
}

}  // namespace

std::vector<SubtitleInfo> numberedLines(int count) {
    std::vector<SubtitleInfo> lines;
    for (int n = 0; n < count; ++n) {
        const auto start = static_cast<float>(10 * n + 2);
        lines.push_back({formatText("Line %d goes here", n), formatText("Строка %d", n), start, start + 6});
    }
    return lines;
}

// A word within a line has a space after it and the last one has none, so both forms are tried.
// Null if neither is on screen.
Label* findWord(const std::string& word) {
    Label* const spaced = EngineTest::findText(word + " ");
    return spaced ? spaced : EngineTest::findText(word);
}

PlayerTest::PlayerTest() {
    AudioPlayer::defineNativeEntries();
    server.reply(
        "getUrl",
        R"({"video_url":"https://films.test/video.mp4","audio_url":"https://films.test/audio.m4a"})");
    server.reply("wordinfo.php", R"({"base_word":"go","word":{"translation":"идти"}})");
    // The player is later pushed on top of this screen, so going back has somewhere to lead.
    SceneManager::loadScene(SceneType::AboutFilm);
}

void PlayerTest::choose(const Film& film) {
    catalogue.current_preview = {.movie_id = kMovieId,
                                 .slug = "train",
                                 .media_type = MediaType::Film,
                                 .title_en = "Night Train",
                                 .tc = film.savedPosition,
                                 .double_sub = film.hasRussian};
    // Replaces the whole record, so no seasons are left over from a series chosen earlier.
    catalogue.current_full_info = {.info = catalogue.current_preview, .subtitles = film.lines};
}

void PlayerTest::choose(const Episode& chosen) {
    catalogue.current_preview = {
        .movie_id = kMovieId, .slug = "storm", .media_type = MediaType::PremiumSeries, .title_en = "Storm"};
    catalogue.current_episode = recordOf(chosen);
    catalogue.current_full_info = {.info = catalogue.current_preview};
    for (const int season : {1, 2}) {
        SerialSeasonInfo& listed = catalogue.current_full_info.serial.seasons.emplace_back();
        for (const int episode : {1, 2}) {
            // The chosen episode goes into the list with its own flags and saved position, so that
            // the list and current_episode agree. The other three get the defaults.
            const bool isChosen = season == chosen.season && episode == chosen.episode;
            listed.episodes.push_back(recordOf(isChosen ? chosen : Episode{season, episode}));
        }
    }
    // The subtitles are sent whatever the flags say. Calling choose again also undoes a failing
    // reply that a test has set for this request.
    server.reply("getEpisodeData", formatText(R"({"subs_exist_en":%d,"subs_exist_ru":%d,"subtitles":[
                                {"en":"Here it goes","ru":"Поехали","start":2,"finish":8}]})",
                                              chosen.hasEnglish, chosen.hasRussian));
}

void PlayerTest::pushPlayer() {
    pushScreen<VelunarViewScene>(SceneType::Player);
}

// The replies come first, then a moment on the clock in which the screen can act on them.
void PlayerTest::settle() {
    finishRequests();
    advance(0.1);
}

void PlayerTest::openFilm(const Film& film) {
    choose(film);
    pushPlayer();
    settle();
}

void PlayerTest::openEpisode(const Episode& episode) {
    choose(episode);
    pushPlayer();
    settle();
}

// Moves the stream itself and not by way of the player, so it does not count among the seeks. The
// tick lets the player notice the new position.
void PlayerTest::skipTo(double seconds) {
    stream().skipTo(seconds);
    tick();
}

void PlayerTest::doubleTapAt(double shareOfWidth) {
    const Vec2 point = visibleSize().at({shareOfWidth, 0.6});
    tap(point);
    // Short enough for the two taps to count as one double tap.
    advance(0.1);
    tap(point);
}

// The word must be on screen. Its translation is fetched before the clock moves, so that the card
// has its content when it is fully open.
void PlayerTest::openCardOf(const std::string& word) {
    tap(findWord(word));
    finishRequests();
    advance(kCardOpeningSeconds);
}

void PlayerTest::openSettings() {
    tapPicture(kSettingsIcon);
    advance(kPopupOpeningSeconds);
}

// The share runs from 0 at the left end to 1 at the right, at half the slider's height.
Vec2 PlayerTest::pointOnSlider(const Slider& slider, double share) {
    return slider.toWorld(slider.contentSize().at({share, 0.5}));
}

// Empty when no Russian line is on screen, so tests can compare without looking for the label
// first.
std::string PlayerTest::russianLine() {
    const auto* const label = dynamic_cast<Label*>(findName(SubtitlePanel::kRussianName));
    return label ? label->text() : "";
}

// Waits for reports still on their way and gives them in the order in which the server received
// them, whichever film or episode they belong to.
std::vector<int> PlayerTest::reportedPositions() {
    finishRequests();
    std::vector<int> positions;
    for (const ReceivedRequest& request : server.requestsTo("updateProgress")) {
        positions.push_back(std::stoi(request.parameter("tc")));
    }
    return positions;
}

}  // namespace test
