/*
 * Checks the player of phrase recordings, which downloads a sound, keeps it as a file and plays
 * it. `request()` hands over an address and returns before any answer, while `play()` also lets
 * the download finish and runs one frame. The fake media lists each stream in the order of
 * creation, so a recording that must stay silent shows up as a stream too many.
 */
#include "vocabulary/phrase_audio.h"

#include "engine/storage/files.h"
#include "vocabulary_test.h"

namespace test {
using namespace testing;
namespace {

class PhraseAudioTest : public VocabularyTest {
protected:
    static void request(const std::string& url) {
        velunar::AudioFragmentPlayManager::getInstance()->requestAudioPhrase(url, 3);
    }

    void play(const std::string& url) {
        request(url);
        finishRequests();
        advance(kFrame);
    }
};

TEST_F(PhraseAudioTest, ARecordingIsDownloadedOnceUnlessItsFileDisappears) {
    const std::string url = server.url("audio/Big Ben/Give Up.MP3");
    play(url);
    play(url);
    // Spaces become hyphens and the file name is put in small letters, while the folder keeps its
    // capitals.
    EXPECT_THAT(playedRecordings(), ElementsAre("/audio/Big-Ben/give-up.mp3", "/audio/Big-Ben/give-up.mp3"));
    // The number 3 that `request()` passes ends up in the file name.
    EXPECT_THAT(media.last().location, MatchesRegex(".*/videoTavriksAudioPhrase/[0-9]+_3\\.mp3"));
    EXPECT_THAT(server.requests(), SizeIs(1));

    // With the file gone, the same address must be fetched again.
    engine::files::remove(media.last().location);
    play(url);
    EXPECT_THAT(server.requests(), SizeIs(2));
    EXPECT_TRUE(media.last().isPlaying());
}

TEST_F(PhraseAudioTest, ANewRequestCutsOffTheOldAtOnceAndABrokenOnePlaysNothing) {
    play(server.url("audio/a.mp3"));
    ASSERT_TRUE(media.last().isPlaying());
    request(server.url("missing.mp3"));
    // Checked before the download finishes: the new request alone stops the old sound.
    EXPECT_FALSE(media.last().isPlaying());

    for (const char* url : {"", "word.mp3", "file:///etc/passwd", "http://"}) {
        play(url);
    }
    // The one stream is that of "a.mp3"; neither the missing file nor the four unusable addresses
    // adds another.
    EXPECT_THAT(media.streams, SizeIs(1));
}

TEST_F(PhraseAudioTest, SilencingCutsOffTheRecordingAndKeepsOneOnItsWayFromPlaying) {
    play(server.url("audio/a.mp3"));
    velunar::AudioFragmentPlayManager::getInstance()->silence();
    EXPECT_FALSE(media.last().isPlaying());

    request(server.url("audio/b.mp3"));
    // The recording is still on its way, so there is nothing to stop yet; its arrival must not
    // start it.
    velunar::AudioFragmentPlayManager::getInstance()->silence();
    finishRequests();
    advance(kFrame);
    EXPECT_THAT(media.streams, SizeIs(1));

    // Silence covers what was asked for before it: the same address plays when it is requested
    // again.
    play(server.url("audio/b.mp3"));
    EXPECT_TRUE(media.last().isPlaying());
}

}  // namespace
}  // namespace test
