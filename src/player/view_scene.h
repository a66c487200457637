#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/records.h"
#include "engine/media/video_player.h"
#include "player/languages.h"
#include "player/phrase_track.h"
#include "player/wake_lock.h"
#include "ui/base_scene.h"
#include "vocabulary/interactive_words.h"

namespace velunar {

class PlayerSettingsPopup;
class PlayerToolbar;
class SubtitlePanel;

/// The player: the catalogue's current film or episode, with a line of English words to tap and a Russian
/// line under it. Each group of private functions below has a source file of its own. Times are in seconds.
class VelunarViewScene : public VelunarBaseScene {
public:
    bool init() override;

    /// Does nothing while a balloon shows. One left on a covered screen cannot be closed, and does not count.
    void back() override;

    void appWentToBackground() override;
    void appReturnedToForeground() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class TapZone { Left, Middle, Right };

    static constexpr int kUnderControlsZ = 0;  // the video and the tap zones
    static constexpr int kControlsZ = 1;
    /// Over the phrase list and the bars. Word cards go higher still.
    static constexpr int kOverControlsZ = kControlsZ + 1;

    bool isSeries() const { return hasSeasons(title_.media_type); }
    int episodeId() const { return isSeries() ? episode_.ID : kNoId; }
    bool hasLeftStack() const { return hasEntered_ && !parent(); }

    /// Like `whileAlive`, but the callback also stays silent once the player has left the stack.
    template <typename Callback>
    auto whileOnStack(Callback callback) {
        return engine::whileAlive(
            this, [this, call = engine::whileAlive(this, std::move(callback))](const auto&... arguments) {
                if (!hasLeftStack()) {
                    call(arguments...);
                }
            });
    }

    // Loading.
    void startDownload();
    void requestFilmUrls();
    void requestEpisodeUrls(const EpisodeFullInfo& data);
    void episodeDownloaded(const EpisodeFullInfo& data, const std::string& videoUrl,
                           const std::string& audioUrl, const std::string& hlsUrl);
    void movieUrlDownloaded(const std::string& videoUrl, const std::string& audioUrl,
                            const std::string& hlsUrl);
    void useUrls(const std::string& videoUrl, const std::string& audioUrl, const std::string& hlsUrl);
    void showDisconnect();
    void showContent();
    void initPlayer();
    void addCenterPlayButton();

    // Playback.
    void subtitlesUpdate();
    void beginPlayback();
    void offerToResume(int seconds);
    void videoPlay();
    void videoPause();
    void runVideo();
    void holdVideo();
    void videoEvent(engine::VideoPlayer* sender, engine::VideoPlayer::Event event);
    void showEnd();

    // Progress.
    int getEpisodeLastPlaybackTime();
    void setEpisodeLastPlaybackTime(int seconds);
    void reportPosition();
    void runSendProgressLoop();
    void markWatchedAfterLastLine();

    // Subtitles.
    void showSubtitles(bool force);
    engine::Layout* createMainWords(int index);
    InteractiveWordsParser& getSubtitleParser(const SubtitleInfo& line, int index);
    void setSubtitleSize(float factor);
    void updateRuEnVisible();
    void ruSubtitleChangeState();
    void enSubtitleChangeState();
    void applyLanguages();
    void holdForCard(int blockerZ);
    void resumeAfterCard();

    // Toolbar.
    PlayerToolbar* createPlayToolbar();
    void setDuration(float seconds);
    void setCurTime(float seconds);
    void updateTimeLabel(int seconds, int totalSeconds);
    float sliderTime() const;
    void sliderEvent();
    void sliderTouchEvent(engine::TouchPhase phase);
    void openSettings();

    // Taps, and the bars that they show and hide.
    void showHideToolbar(engine::Widget* sender, engine::TouchPhase phase);
    void doubleTap(TapZone zone);
    void prevPhrase();
    void nextPhrase();
    void jumpTo(float seconds, TapZone zone);
    void startFullscreenAction();
    void stopAutoHide();
    void stopBars();
    void changeToolbarVisible();
    void setToolbarVisible(bool visible);
    void moveBars(bool visible, double seconds);

    // Phrase list.
    void showPauseScroll();
    void removePhraseList();
    engine::Node* createPauseSubtitlesPanel(const SubtitleInfo& line, engine::Size panelSize, int index);
    void watchFrom(float seconds);

    // Next episode.
    /// A record with the ID 0 if there is no such episode.
    SerialSeasonEpisodeInfo findEpisode(int season, int episode);
    void showAutonext();
    void createAutonext(const SerialSeasonEpisodeInfo& next, int seconds);

    // What is played.
    PreviewInfo title_;
    SerialSeasonEpisodeInfo episode_;
    FullInfo fullInfo_;
    int contextId_ = kNoId;  // of the episode or else the film, for word lookups
    std::string videoUrl_;
    std::string audioUrl_;
    std::vector<SubtitleInfo> lines_;
    Languages available_;

    // All null until the content is shown.
    engine::VideoPlayer* video_ = nullptr;
    PlayerToolbar* toolbar_ = nullptr;
    SubtitlePanel* subtitlePanel_ = nullptr;
    engine::Node* centerPlayButton_ = nullptr;

    engine::RefPtr<engine::Node> phraseList_;
    engine::WeakPtr<PlayerSettingsPopup> settingsPopup_;
    std::optional<PhraseTrack> phraseTrack_;
    std::optional<WakeLock> wakeLock_;

    float currentTime_ = 0;
    float duration_ = 0;  // 0 until it is known

    std::optional<int> shownLine_;
    std::map<int, InteractiveWordsParser> parsers_;
    Languages languagesOn_;
    float englishFontSize_ = 0;
    float russianFontSize_ = 0;

    std::map<TapZone, int> tapCounts_;

    bool hasEntered_ = false;
    bool isInBackground_ = false;
    bool hasStarted_ = false;
    bool isOfferingToResume_ = false;
    bool isMeantToRun_ = false;
    bool isPausedByUser_ = false;  // with the phrase list, if that is switched on
    bool isSliderHeld_ = false;
    bool isToolbarShown_ = true;
    bool isWatchedSent_ = false;
    bool isAutonextDecided_ = false;
};

}  // namespace velunar
