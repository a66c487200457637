/*
 * Calls the host's services through the bridge by class, method and signature, as the application
 * would, and checks their results and events. Connectivity, cookies and login run against the
 * loopback server or the environment. The audio and video tests use scripted media whose clock
 * moves with advance, except for one that plays a real clip.
 */
#include "engine/net/http_client.h"
#include "host_test.h"
#include "support/fake_media.h"
#include "support/test_clips.h"

namespace test {
namespace {
using namespace engine;
using namespace engine::host_class;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kStream[] = "https://example.org/stream";
constexpr std::int64_t kHandle = 7;

std::string probe(const std::string& url) {
    return bridge::callStatic<std::string>(kConnectivity, "checkConnection",
                                           "(Ljava/lang/String;)Ljava/lang/String;", url)
        .value();
}

TEST_F(HostTest, TheProbeGivesTheBodyOrNothing) {
    server.reply("server.php", "{}");
    EXPECT_EQ(probe(server.url("api/server.php")), "{}");
    // A server that never replies must give an empty string, just as a failure would, and must not
    // block the caller for good.
    server.hold("server.php");
    EXPECT_EQ(probe(server.url("api/server.php")), "");
}

TEST_F(HostTest, RequestsRaiseTheDisconnectEventAndThenOneConnectEvent) {
    application.listenTo(kConnectivityReceiver, "connectEvent");
    application.listenTo(kConnectivityReceiver, "disconnectEvent");
    LoopbackServer gone;
    // Stopped at once, so its address is valid but nobody answers there.
    gone.stop();
    // The first success raises nothing because no outage came before it. The stopped server brings
    // disconnectEvent, the next success connectEvent, and the last success nothing, as the
    // connection is already known to be back.
    for (const std::string& url : {server.url(), gone.url(), server.url(), server.url()}) {
        HttpClient::getInstance()->send({.url = url});
    }
    finishRequests();
    EXPECT_THAT(heard, ElementsAre("disconnectEvent()", "connectEvent()"));
}

TEST_F(HostTest, CookiesAreKeptAndCleared) {
    server.replyWith("", {.headers = {{"Set-Cookie", "session=1"}}});
    // The reply to this probe brings the cookie that flushCookies then writes to the file.
    probe(server.url());
    bridge::callOnInstance(kCookies, "flushCookies", "()V");
    EXPECT_TRUE(files::exists(dataPath("cookies")));
    bridge::callOnInstance(kCookies, "clearCookies", "()V");
    EXPECT_FALSE(files::exists(dataPath("cookies")));
}

TEST_F(HostTest, SocialLoginSucceedsOnlyWithATokenInTheEnvironment) {
    using Text = std::string;
    application.listenTo<Text, Text>(kFacebookLogin, "onLoginSuccess");
    application.listenTo<Text>(kGoogleLogin, "onLoginSuccess");
    application.listenTo<Text, Text, Text>(kVkLogin, "onLoginSuccess");
    for (const char* network : {kFacebookLogin, kGoogleLogin, kVkLogin}) {
        application.listenTo(network, "onLoginError");
        for (const char* token : {"", "secret"}) {
            // The empty token must lead to onLoginError and "secret" to onLoginSuccess, so each
            // network is heard exactly twice, in that order.
            setenv("VELUNAR_SOCIAL_TOKEN", token, 1);
            bridge::callOnInstance(network, "startLogin", "()V");
            runFrame();
        }
        // Taking the list out leaves heard empty for the next network.
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre("onLoginError()", testing::StartsWith("onLoginSuccess(\"secret\"")));
    }
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("secret")));
}

int audioPosition() {
    return bridge::callStatic<int>(kAudioPlayer, "getCurrentPlayback", "(J)I", kHandle).value();
}

bool isAudioPlaying() {
    return bridge::callStatic<bool>(kAudioPlayer, "isPlaying", "(J)Z", kHandle).value();
}

TEST_F(HostTest, AnAudioPlayerFollowsItsSettingsAndLoopsWithoutAnEnd) {
    FakeMedia media;
    media.script.duration = 10;
    application.listenTo<std::int64_t>(kAudioPlayer, "endPlayEvent");
    bridge::callStatic(kAudioPlayer, "createWithURL", "(JLjava/lang/String;)V", kHandle, kStream);
    // Rate, position and loop are set before play, so the player has to keep them until it starts.
    bridge::callStatic(kAudioPlayer, "setRate", "(JF)V", kHandle, 0.5F);
    bridge::callStatic(kAudioPlayer, "setCurrentTime", "(JI)V", kHandle, 9000);
    bridge::callStatic(kAudioPlayer, "setLoop", "(JZ)V", kHandle, true);
    bridge::callStatic(kAudioPlayer, "play", "(J)V", kHandle);
    runFrame();
    advance(1);
    // One second at half rate adds 500 ms to 9000.
    EXPECT_EQ(audioPosition(), 9500);
    advance(2);
    // Two more seconds add 1000 ms and give 10500, which wraps round the 10 second length to 500.
    // The loop must not report an end, so heard stays empty.
    EXPECT_NEAR(audioPosition(), 500, 20);
    EXPECT_THAT(heard, IsEmpty());

    bridge::callStatic(kAudioPlayer, "pause", "(J)V", kHandle);
    EXPECT_FALSE(isAudioPlaying());
}

TEST_F(HostTest, ARealAudioPlayerMayBeFreedInsideItsEndEvent) {
    server.serveFiles("media", clipDirectory());
    std::optional<int> endPosition;
    bridge::defineNative(kAudioPlayer, "endPlayEvent", [&](std::int64_t handle) {
        // Read before dealloc, since a freed handle reports position 0.
        endPosition = audioPosition();
        bridge::callStatic(kAudioPlayer, "dealloc", "(J)V", handle);
    });
    bridge::callStatic(kAudioPlayer, "createWithURL", "(JLjava/lang/String;)V", kHandle,
                       server.url("media/tone.mp3"));
    bridge::callStatic(kAudioPlayer, "play", "(J)V", kHandle);
    runUntil([&] { return endPosition.has_value(); });
    EXPECT_NEAR(endPosition.value(), 1000, 100);

    // The handle is gone by now, so these calls must do nothing: the player neither plays nor has
    // a position.
    bridge::callStatic(kAudioPlayer, "setCurrentTime", "(JI)V", kHandle, 500);
    bridge::callStatic(kAudioPlayer, "play", "(J)V", kHandle);
    EXPECT_FALSE(isAudioPlaying());
    EXPECT_EQ(audioPosition(), 0);
}

class VideoViewTest : public HostTest {
protected:
    VideoViewTest() { application.listenTo<int, int>(kVideo, "nativeExecuteVideoCallback"); }

    // Starts a view of one colour and returns its index. The colour goes into the script first, so
    // that the stream of this view shows it while earlier views keep theirs.
    int showView(Color3B color) {
        media.script.color = color;
        const int index = bridge::callStatic<int>(kVideo, "createVideoWidget", "()I").value();
        // Left 100, top 20, width 320 and height 180, with the top counted downwards.
        bridge::callStatic(kVideo, "setVideoRect", "(IIIII)V", index, 100, 20, 320, 180);
        bridge::callStatic(kVideo, "setVideoUrl", "(IILjava/lang/String;)V", index, 1, kStream);
        bridge::callStatic(kVideo, "startVideo", "(I)V", index);
        runFrame();
        return index;
    }

    static constexpr Color3B kRed{200, 0, 0};
    static constexpr Color3B kBlue{0, 0, 200};
    // Scene y grows upwards from the bottom of a 720 high screen. 695 is therefore 25 below the
    // top and inside the view, which spans 20 to 200, while 515 is 205 below the top, just past
    // its lower edge.
    static constexpr Vec2 kInside{105, 695};
    static constexpr Vec2 kBelow{105, 515};

    FakeMedia media;
};

TEST_F(VideoViewTest, ViewsShowInTheirRectangleFrontToBack) {
    const int red = showView(kRed);
    showView(kBlue);
    EXPECT_THAT(pixelAt(kInside), IsColor(kBlue));
    EXPECT_THAT(pixelAt(kBelow), IsColor(kBlack));
    // The blue view came later and covers the red one in the same rectangle, until this call
    // brings red to the front.
    bridge::callStatic(kVideo, "setUpper", "(I)V", red);
    EXPECT_THAT(pixelAt(kInside), IsColor(kRed));

    bridge::callStatic(kVideo, "seekVideoTo", "(II)V", red, 2500);
    advance(1);
    // The seek to 2500 ms plus one second of play gives 3500.
    EXPECT_EQ(bridge::callStatic<int>(kVideo, "getCurrentPlaybackTimeInMilliseconds", "(I)I", red), 3500);

    bridge::callStatic(kVideo, "removeVideoWidget", "(I)V", red);
    runFrame();
    EXPECT_THAT(pixelAt(kInside), IsColor(kBlue));
    // The red view was made first, so its stream is the front one; removing the view must close
    // it.
    EXPECT_FALSE(media.streams.front()->isOpen());
    EXPECT_EQ(bridge::callStatic<int>(kVideo, "getDurationInMilliseconds", "(I)I", red), 0);
}

TEST_F(VideoViewTest, EscapeLeavesFullScreenBeforeItGoesBack) {
    bridge::callStatic(kVideo, "setFullScreenEnabled", "(IZII)V", showView(kRed), true, 1280, 720);
    // This point lies outside the view's own rectangle, so red here shows that the view fills the
    // screen.
    EXPECT_THAT(pixelAt(kBelow), IsColor(kRed));
    pressKey(SDLK_ESCAPE);
    EXPECT_THAT(pixelAt(kBelow), IsColor(kBlack));
    // Only now, with full screen left, may Escape reach the application as backKeyPressed.
    pressKey(SDLK_ESCAPE);
    EXPECT_THAT(heard, ElementsAre("nativeExecuteVideoCallback(0, 0)", "nativeExecuteVideoCallback(0, 1000)",
                                   "backKeyPressed()"));
}

}  // namespace
}  // namespace test
