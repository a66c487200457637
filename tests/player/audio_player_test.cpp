/*
 * Checks which calls the audio player makes to its host class, and when player objects are freed.
 * Tests compare the recorded calls, switch off single host functions, or send the host's end event
 * back through the bridge. Players are held by weak pointers where their lifetime matters, so that
 * a test does not keep alive what it expects to be freed.
 */
#include "player/audio_player.h"

#include <regex>

#include "engine/scene/node.h"
#include "support/service_test.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using host_class::kAudioPlayer;
using testing::ElementsAre;

class AudioPlayerTest : public ServiceTest {
protected:
    AudioPlayerTest() { AudioPlayer::defineNativeEntries(); }

    static std::weak_ptr<AudioPlayer> create(const Node* owner, bool autoRelease) {
        AudioPlayer* const player = AudioPlayer::create(owner);
        player->autoRelease = autoRelease;
        return player->weak_from_this();
    }

    // The host names a player by its object's address. Take it while the player lives, since an
    // expired pointer gives 0.
    static std::int64_t handleOf(const std::weak_ptr<AudioPlayer>& player) {
        return reinterpret_cast<std::intptr_t>(player.lock().get());
    }

    // Handles are addresses and differ from run to run, so they are cut out before comparing:
    // setRate(4711, 0.5) becomes setRate(0.5), and play(4711) becomes play().
    std::vector<std::string> callsWithoutHandles() const {
        std::vector<std::string> calls = host.callsOn(kAudioPlayer);
        for (std::string& call : calls) {
            call = std::regex_replace(call, std::regex(R"(\(\d+(, )?)"), "(");
        }
        return calls;
    }
};

// The position goes out in whole milliseconds, cut and not rounded: 12.3456 seconds give 12345. A
// new URL frees the old sound, creates the new one and then sends speed, position and loop before
// play, whereas resume sends a bare play. An empty URL just frees the sound.
TEST_F(AudioPlayerTest, PlayingSendsTheWholeStateAndResumingNone) {
    AudioPlayer& player = *AudioPlayer::create(nullptr);
    player.speed = 0.5F;
    player.seekTo(12.3456F);
    player.playURL("https://speech.test/a piece of cake.mp3");
    EXPECT_TRUE(player.isPlaying());
    player.resume();
    player.playURL("");
    EXPECT_THAT(callsWithoutHandles(),
                ElementsAre("setCurrentTime(12345)", "dealloc()",
                            R"(createWithURL("https://speech.test/a-piece-of-cake.mp3"))", "setRate(0.5)",
                            "setCurrentTime(12345)", "setLoop(false)", "play()", "isPlaying()", "play()",
                            "dealloc()"));
    // Spaces in this path become %20, while those in the URL above became hyphens.
    EXPECT_EQ(AudioPlayer::process_url_string("/vocalware_hugh_UK/a b c"), "/vocalware_hugh_UK/a%20b%20c");
}

TEST_F(AudioPlayerTest, AHostThatCannotTellMeansNoPositionAndNotPlaying) {
    AudioPlayer& player = *AudioPlayer::create(nullptr);
    player.playURL("https://speech.test/a.mp3");
    bridge::undefine(kAudioPlayer, "getCurrentPlayback");
    bridge::undefine(kAudioPlayer, "isPlaying");
    EXPECT_EQ(player.getCurrentPlayback(), -1);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, ANewPlayerReleasesOnlyItsOwnersAutoReleasePlayers) {
    const Node owner;
    const auto kept = create(&owner, false);
    const auto replaced = create(&owner, true);
    const auto foreign = create(nullptr, true);
    // Creating the player is what triggers the release. Of the three, one is not marked for it and
    // another has a different owner, so both stay.
    AudioPlayer::create(&owner);
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(replaced.expired());
    EXPECT_FALSE(foreign.expired());
}

TEST_F(AudioPlayerTest, TheEndFreesAnAutoReleasePlayerUnlessItLoops) {
    std::vector<AudioPlayer::PlayEvent> events;
    const auto player = create(nullptr, true);
    const std::int64_t handle = handleOf(player);
    player.lock()->playEventCallback = [&](AudioPlayer::PlayEvent event) { events.push_back(event); };
    player.lock()->loop = true;
    player.lock()->play();
    bridge::callNative(kAudioPlayer, "endPlayEvent", handle);
    ASSERT_FALSE(player.expired());

    player.lock()->loop = false;
    bridge::callNative(kAudioPlayer, "endPlayEvent", handle);
    // The handle now belongs to a freed player, so this call must add no event. The two Ended
    // events come from the looping end and from the one that freed the player.
    bridge::callNative(kAudioPlayer, "endPlayEvent", handle);
    EXPECT_TRUE(player.expired());
    using enum AudioPlayer::PlayEvent;
    EXPECT_THAT(events, ElementsAre(Started, Ended, Ended));
}

}  // namespace
}  // namespace test
