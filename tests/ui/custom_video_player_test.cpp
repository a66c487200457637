/*
 * Checks the traffic between a video player and the host's video class in both directions.
 * Commands are read back as recorded calls through newCalls(), and events are sent in by
 * hostReports() through the native callback. The number that leads their arguments is the index of
 * the player: 0 for the one each test starts with and 1 for its clone.
 */
#include "ui/custom_video_player.h"

#include "support/engine_test.h"
#include "ui/elements.h"

namespace test {
using namespace engine;
using namespace velunar;
using testing::ElementsAre;

namespace {

class CustomVideoPlayerTest : public EngineTest {
protected:
    CustomVideoPlayerTest() : EngineTest(kPhone) {}

    /// What the host's video class has been asked since the last look.
    std::vector<std::string> newCalls() {
        // Copies the calls before clearing the record, so each look sees just what came after the
        // one before.
        std::vector<std::string> calls = host.callsOn(host_class::kVideo);
        host.calls.clear();
        return calls;
    }

    static void hostReports(int index, int event) {
        bridge::callNative(host_class::kVideo, "nativeExecuteVideoCallback", index, event);
    }

    static void useEveryControl(CustomVideoPlayer& player) {
        player.play();
        player.pause();
        player.resume();
        player.seekTo(2.5);
        player.stop();
        player.setVisible(false);
    }

    // Created after the base class has started up, so createVideoWidget() is already on record
    // when a test begins.
    RefPtr<CustomVideoPlayer> player = CustomVideoPlayer::create();
};

TEST_F(CustomVideoPlayerTest, CommandsReachTheHostOnlyOnceThereIsASource) {
    useEveryControl(*player);
    EXPECT_THAT(newCalls(), ElementsAre("createVideoWidget()"));

    player->setFileName("clip.mp4");
    useEveryControl(*player);
    // The second 0 goes with a file, where setURL() sends 1 in the clone test, and 2.5 seconds go
    // out as 2500 milliseconds.
    EXPECT_THAT(newCalls(), ElementsAre(R"(setVideoUrl(0, 0, "clip.mp4"))", "startVideo(0)", "pauseVideo(0)",
                                        "resumeVideo(0)", "seekVideoTo(0, 2500)", "stopVideo(0)",
                                        "setVideoVisible(0, false)"));
}

TEST_F(CustomVideoPlayerTest, SettingsAndTheRectangleAreSentOnlyWhenTheyChange) {
    player->setContentSize({200, 100});
    addAt(scene(), player.get(), anchor::kBottomLeft, {30.5, 20});
    newCalls();
    for (int round = 0; round < 2; ++round) {
        player->setKeepAspectRatioEnabled(true);
        player->setFullScreenEnabled(true);
        // Called for the drawing it brings about, which sends the rectangle to the host; the
        // colour is ignored.
        pixelAt({});
    }
    scene().setScale(0.5);
    pixelAt({});
    const Rect box = player->worldBox();

    // The host counts y from the top of the screen: 720 − (20 + 100) = 600, and 30.5 is cut to 30.
    EXPECT_THAT(newCalls(),
                ElementsAre("setVideoKeepRatioEnabled(0, true)", "setFullScreenEnabled(0, true, 1280, 720)",
                            "setVideoRect(0, 30, 600, 200, 100)",
                            "setVideoRect(0, " + std::to_string(truncateToInt(box.left())) + ", " +
                                std::to_string(truncateToInt(720 - box.top())) + ", 100, 50)"));
}

TEST_F(CustomVideoPlayerTest, HostEventsSetTheStateAndReachTheListener) {
    std::vector<CustomVideoEvent> heard;
    player->addEventListener([&](CustomVideoPlayer*, CustomVideoEvent event) { heard.push_back(event); });
    player->setFullScreenEnabled(true);

    // Event 0 starts playing, 1000 switches full screen off without telling the listener, and
    // index 7 belongs to no player, so its completion changes nothing.
    hostReports(0, 0);
    hostReports(0, 1000);
    hostReports(7, 3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->isFullScreenEnabled());

    hostReports(0, 3);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_THAT(heard, ElementsAre(CustomVideoEvent::Playing, CustomVideoEvent::Completed));
}

TEST_F(CustomVideoPlayerTest, ACloneHasItsOwnHostViewAndLeavesTheOriginalWorking) {
    player->setURL("https://example.com/clip.mp4");
    newCalls();
    player->clone();
    // Nothing here holds the clone, so it is released by the end of the frame and takes its host
    // view with it.
    runFrame();
    pixelAt({});
    EXPECT_THAT(newCalls(),
                ElementsAre("createVideoWidget()", R"(setVideoUrl(1, 1, "https://example.com/clip.mp4"))",
                            "setVideoVisible(1, true)", "removeVideoWidget(1)"));

    hostReports(1, 0);
    EXPECT_FALSE(player->isPlaying());
    hostReports(0, 0);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(CustomVideoPlayerTest, TimesAreInSecondsAndMissingHostMethodsGiveDefaults) {
    host.setResult("getDurationInMilliseconds", 90'500);
    host.setResult("getCurrentPlaybackTimeInMilliseconds", 1250);
    bridge::undefine(host_class::kVideo, "getPlayableDurationInMilliseconds");
    // The fixture's player has its view already, so just the direct call below meets the missing
    // method and gets −1.
    bridge::undefine(host_class::kVideo, "createVideoWidget");

    EXPECT_EQ(player->getDuration(), 90.5);
    EXPECT_EQ(player->getCurrentPlaybackTime(), 1.25);
    EXPECT_EQ(player->getPlayableDuration(), 0);
    EXPECT_EQ(CustomVideoPlayerJNI::createVideoWidgetJNI(), -1);
}

}  // namespace
}  // namespace test
