/*
 * Plays short clips from loopback servers, plain and TLS, through the real player, and checks the
 * picture, the reported events and the requests that reached the servers. MpvTest holds a Playback
 * that appends to `events`, and its tests wait with runUntil, because decoding takes real time.
 * Tests about what may be opened use opens() instead, which makes a player of its own and reduces
 * its first outcome to ready or not. The trusted certificates are state of the shared HttpClient,
 * so they must be set before a TLS address is expected to open. The last test puts FakeMedia in
 * the place of decoding.
 */
#include "engine/media/mpv_player.h"

#include <filesystem>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/media/music_track.h"
#include "engine/media/playback.h"
#include "engine/media/player_requests.h"
#include "engine/net/http_client.h"
#include "support/fake_media.h"
#include "support/scripted_server.h"
#include "support/service_test.h"
#include "support/test_clips.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

std::string clipFile(const std::string& name) {
    return files::read(clipDirectory() + name).value();
}

// One segment and an end mark, so a player takes the list as complete. The address goes in
// verbatim, which lets a test point the segment at another server, another protocol or a local
// file.
std::string playlistOf(const std::string& segmentUrl) {
    return "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" + segmentUrl + "\n#EXT-X-ENDLIST\n";
}

Reply redirectTo(const std::string& url, int status = 302) {
    return {.status = status, .headers = {{"Location", url}}};
}

/// A film of `bytes` in all, as a video host serves one: the clip, then a box that players skip, of zeros
/// that the server makes as they go out.
Reply filmOf(std::uint64_t bytes) {
    std::string head = clipFile("clip.mp4");
    // Taken before the header is appended, because a box's size counts its own 16 header bytes.
    // `bytes` must exceed the clip by at least those 16, or the unsigned subtractions here and
    // below wrap around.
    const std::uint64_t boxBytes = bytes - head.size();
    // A box whose size does not fit into 32 bits: 1 where that size would be, the type, then 64 bits of size.
    head += std::string("\0\0\0\1free", 8);
    // Highest byte first, as MP4 wants it: a box of 0x180000000 bytes is written as 00 00 00 01 80
    // 00 00 00.
    for (int shift = 56; shift >= 0; shift -= 8) {
        head += static_cast<char>(boxBytes >> shift & 0xff);
    }
    // By now `head` includes the 16 header bytes, so the body and the zeros after it add up to
    // exactly `bytes`.
    return {.body = head,
            .contentType = "video/mp4",
            .headers = {{"Accept-Ranges", "bytes"}},
            .zeroBytesAfter = bytes - head.size()};
}

/// A port that takes connections and never answers: whether anything connected to it.
class Listener {
public:
    // Binding to port 0 lets the system pick a free port, which getsockname then reads back into
    // `address`. The socket itself exists already, since member initialisers run before this body.
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        listen(socket_, 8);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { close(socket_); }

    int port() const { return port_; }
    // A listening socket becomes readable once a connection waits in its queue, so no accept is
    // needed. The time-out of 0 makes this a look at the present state, to be taken after the
    // attempt in question is over.
    bool wasReached() const {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        return poll(&waiting, 1, 0) > 0;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

/// Real decoding, in real time.
class MpvTest : public ServiceTest {
protected:
    MpvTest() { server.serveFiles("media", clipDirectory()); }

    // Declared before `playback`, whose listener writes to it, so it is still there while
    // `playback` is being destroyed.
    std::vector<PlaybackEvent> events;
    Playback playback{[this](PlaybackEvent event) { events.push_back(event); }, [] {}};

    void play(const std::string& url) {
        playback.setSource(MediaSource::fromUrl(url));
        playback.play();
    }

    // Samples the middle column of one row, at four bytes a pixel without padding between rows:
    // for a width of 320, row 100 starts its sample at byte (100 * 320 + 160) * 4 = 128640.
    // Without a picture it is false, so it can serve as a condition to wait for.
    bool shows(Color3B color, int row = 100) {
        const VideoFrame frame = playback.frame();
        if (!frame.pixels) {
            return false;
        }
        const std::uint8_t* const pixel = frame.pixels + (row * frame.width + frame.width / 2) * 4;
        return looksLike({pixel[0], pixel[1], pixel[2]}, color) && pixel[3] == 255;
    }

    /// Whether the source gets as far as being ready.
    bool opens(const std::optional<MediaSource>& source) {
        // Keeps the first event that is not a new frame, since value_or hands back an outcome that
        // is already there. It is declared before the player, whose listener refers to it. If no
        // outcome comes, the empty optional compares unequal to Ready and the source counts as not
        // opened. A source that MediaSource refused throws at value() instead, so it cannot pass
        // for one that failed to open.
        std::optional<MediaEvent> outcome;
        const auto player = MediaPlayer::open({.source = source.value(), .listener = [&](MediaEvent event) {
                                                   if (event != MediaEvent::NewFrame) {
                                                       outcome = outcome.value_or(event);
                                                   }
                                               }});
        runUntil([&] { return outcome.has_value(); });
        return outcome == MediaEvent::Ready;
    }

    bool opensUrl(const std::string& url) { return opens(MediaSource::fromUrl(url)); }

    /// Makes the certificates of these TLS servers the only ones trusted.
    void trust(std::initializer_list<const LoopbackServer*> servers) {
        std::vector<std::string> certificates;
        for (const LoopbackServer* secure : servers) {
            certificates.push_back(secure->certificate());
        }
        trust(certificates);
    }
    // Takes the certificates as text, for a server that is no LoopbackServer. They are joined into
    // one file, as a PEM bundle may hold several, and the player's connections go by the file that
    // the HttpClient is given.
    void trust(const std::vector<std::string>& certificates) {
        std::string authorities;
        for (const std::string& certificate : certificates) {
            authorities += certificate;
        }
        files::write(dataPath("ca.pem"), authorities);
        HttpClient::getInstance()->setCaFile(dataPath("ca.pem"));
    }
};

class MpvFormatTest : public MpvTest, public testing::WithParamInterface<const char*> {};

// Runs each TEST_P below twice, once with the clip as a single file and once as a play list with
// segments.
INSTANTIATE_TEST_SUITE_P(Streams, MpvFormatTest, testing::Values("media/clip.mp4", "media/clip.m3u8"));

TEST_P(MpvFormatTest, APausedClipShowsTheVeryFrameThatIsSought) {
    play(server.url(GetParam()));
    playback.pause();
    // Both conditions are awaited together, because the picture and the duration need not arrive
    // at the same moment.
    ASSERT_TRUE(runUntil([&] { return shows(kClipColors[0]) && playback.duration() > 0; }));
    EXPECT_TRUE(shows(kWhite, 5));
    EXPECT_EQ(playback.frame().width, 320);
    EXPECT_NEAR(playback.duration(), 6, 0.1);

    // The clip changes colour every second, so the whole part of the target picks the colour: 5.5
    // gives kClipColors[5]. The targets go backwards as well as forwards. The position is the
    // target at once, before the picture has followed, and has to stay near it afterwards.
    for (const double target : {5.5, 1.5, 3.2, 2.5}) {
        playback.seekTo(target);
        EXPECT_EQ(playback.position(), target);
        ASSERT_TRUE(runUntil([&] { return shows(kClipColors.at(static_cast<int>(target))); })) << target;
        EXPECT_NEAR(playback.position(), target, 0.11);
    }
    EXPECT_GT(playback.playableDuration(), 2.5);
    // The pause came before playing had begun, so neither a start nor a pause is reported.
    EXPECT_THAT(events, IsEmpty());
}

TEST_P(MpvFormatTest, AClipPlaysToItsEndAndThenOnceMore) {
    playback.setSpeed(4);
    play(server.url(GetParam()));
    // play() is a request; playing begins once the stream has started, which the first event
    // tells.
    EXPECT_FALSE(playback.isPlaying());
    runUntil([&] { return events.size() == 2; });
    EXPECT_THAT(events, ElementsAre(PlaybackEvent::Playing, PlaybackEvent::Completed));
    EXPECT_NEAR(playback.position(), 6, 0.5);

    // After the end, play() begins again from 0. The seek to 1000 lies far beyond the 6 seconds
    // and leads to a second Completed rather than to an error.
    playback.play();
    EXPECT_EQ(playback.position(), 0);
    playback.seekTo(1000);
    runUntil([&] { return events.size() == 4; });
    EXPECT_EQ(events.back(), PlaybackEvent::Completed);
}

// The seek comes before play() and has to be kept until there is a stream to apply it to: 3.5 must
// show kClipColors[3].
TEST_P(MpvFormatTest, AClipStartsWhereItWasPutBeforeItWasOpened) {
    playback.setSource(MediaSource::fromUrl(server.url(GetParam())));
    playback.seekTo(3.5);
    playback.play();
    playback.pause();
    runUntil([&] { return playback.frame().pixels != nullptr; });
    EXPECT_TRUE(shows(kClipColors[3]));
}

TEST_P(MpvFormatTest, AStreamThatBreaksOffPausesInsteadOfCompleting) {
    const std::string whole = clipFile("clip.mp4");
    // Both formats break off after about 2 seconds. Two fifths of the file are about 2.4 of its 6
    // seconds if the bytes are spread evenly, and the play list loses its segments after clip0.ts.
    // The tolerance of 0.7 below covers both.
    server.reply("clip.mp4", whole.substr(0, whole.size() * 2 / 5));
    server.reply("clip1.ts", "", 503);
    server.reply("clip2.ts", "", 503);
    playback.setSpeed(4);
    play(server.url(GetParam()));
    runUntil([&] { return events.size() == 2; });
    EXPECT_THAT(events, ElementsAre(PlaybackEvent::Playing, PlaybackEvent::Paused));
    EXPECT_NEAR(playback.position(), 2, 0.7);
}

TEST_F(MpvTest, AServerThatNeverAnswersBlocksNothing) {
    LoopbackServer secure({.usesTls = true});
    trust({&secure});
    HttpClient::getInstance()->setTimeouts(3600);
    for (LoopbackServer* silent : {&server, &secure}) {
        silent->hold("clip");
        play(silent->url("media/clip.mp4"));
        // Waits until the request has arrived, so that the seek and the stop meet a player in the
        // middle of opening.
        runUntil([&] { return !silent->requestsTo("clip").empty(); });
        playback.seekTo(3);
        EXPECT_EQ(playback.position(), 3);
        EXPECT_FALSE(playback.isPlaying());
        playback.stop();
        EXPECT_THAT(events, ElementsAre(PlaybackEvent::Stopped));
        events.clear();
        // A session that waited for the silent server would hold this up for the hour of its time-outs.
        MpvPlayer::shutDownAll();
    }
}

TEST_F(MpvTest, OnlyATrustedCertificateWillDoForAClipOrItsSegments) {
    LoopbackServer secure({.usesTls = true});
    secure.serveFiles("media", clipDirectory());
    server.reply("mixed.m3u8", playlistOf(secure.url("media/clip0.ts")));
    EXPECT_FALSE(opensUrl(secure.url("media/clip.mp4")));
    EXPECT_FALSE(opensUrl(server.url("mixed.m3u8")));
    // The handshake fails before a request is sent, so the server must not have seen one, not even
    // for the segment that a plain play list names.
    EXPECT_THAT(secure.requests(), IsEmpty());

    files::write(dataPath("ca.pem"), secure.certificate());
    HttpClient::getInstance()->setCaFile(dataPath("ca.pem"));
    // The same two addresses open once the certificate is trusted, which shows that nothing else
    // had stopped them.
    EXPECT_TRUE(opensUrl(secure.url("media/clip.mp4")));
    EXPECT_TRUE(opensUrl(server.url("mixed.m3u8")));
}

// `server` is the plain one here, and each refused route leads from TLS to it or to the plain
// proxy: by redirect, by a segment's address, by a segment's redirect, or by two redirects in a
// row.
TEST_F(MpvTest, AClipOnHttpsIsNeverFetchedInTheClear) {
    LoopbackServer secure({.usesTls = true});
    LoopbackServer signer({.usesTls = true});
    secure.serveFiles("media", clipDirectory());
    trust({&secure, &signer});
    secure.reply("mixed.m3u8", playlistOf(server.url("media/clip0.ts")));
    secure.replyWith("down.ts", redirectTo(server.url("media/clip0.ts")));
    secure.reply("hop.m3u8", playlistOf(secure.url("down.ts")));
    signer.replyWith("signed.mp4", redirectTo(secure.url("down.mp4")));
    signer.replyWith("signed.m3u8", redirectTo(secure.url("down.m3u8")));
    secure.replyWith("down.m3u8", redirectTo(server.url("media/clip.m3u8")));
    // ffmpeg's proxy protocol would reach a plain port as it is told, and carry the segment in the clear.
    const Listener plainProxy;
    secure.reply("proxied.m3u8", playlistOf("httpproxy://127.0.0.1:" + std::to_string(plainProxy.port()) +
                                            "/media/clip0.ts"));
    for (const int status : {301, 302, 303, 307, 308}) {
        secure.replyWith("down.mp4", redirectTo(server.url("media/clip.mp4"), status));
        EXPECT_FALSE(opensUrl(secure.url("down.mp4"))) << status;
    }
    // signed.mp4 passes through down.mp4, which by now gives the last answer of the loop above,
    // 308.
    for (const std::string& url :
         {secure.url("mixed.m3u8"), secure.url("hop.m3u8"), secure.url("proxied.m3u8"),
          signer.url("signed.mp4"), signer.url("signed.m3u8")}) {
        EXPECT_FALSE(opensUrl(url)) << url;
    }
    // A failed opening alone would not do, since the request might have gone out before the
    // refusal. This has to come before up.mp4 below, which does ask the plain server.
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(plainProxy.wasReached());

    // The other direction is allowed: a plain address may lead to TLS.
    server.replyWith("up.mp4", redirectTo(secure.url("media/clip.mp4")));
    EXPECT_TRUE(opensUrl(server.url("up.mp4")));
    EXPECT_TRUE(opensUrl(secure.url("media/clip.m3u8")));
}

TEST_F(MpvTest, AClipOnHttpsFollowsRedirectsThatStayOnHttps) {
    LoopbackServer signer({.usesTls = true});
    LoopbackServer store({.usesTls = true});
    store.serveFiles("media", clipDirectory());
    trust({&signer, &store});
    signer.replyWith("signed.mp4", redirectTo(store.url("media/clip.mp4")));
    signer.replyWith("twice.mp4", redirectTo(signer.url("signed.mp4"), 301));
    // Its segments are named relative to where the play list really is.
    signer.replyWith("signed.m3u8", redirectTo(store.url("media/clip.m3u8"), 307));

    for (const char* path : {"signed.mp4", "twice.mp4"}) {
        // Otherwise the requests of the first round would satisfy the check in the second.
        store.forgetRequests();
        EXPECT_TRUE(opensUrl(signer.url(path))) << path;
        EXPECT_THAT(store.requestsTo("clip.mp4"), Not(IsEmpty())) << path;
    }
    EXPECT_TRUE(opensUrl(signer.url("signed.m3u8")));
    EXPECT_THAT(store.requestsTo("clip0.ts"), Not(IsEmpty()));
    // Segment names resolved against the address first asked for would have turned up here.
    EXPECT_THAT(signer.requestsTo(".ts"), IsEmpty());
}

TEST_F(MpvTest, AFilmOfSeveralGigabytesPlaysOnHttpsDirectlyAndBehindARedirect) {
    LoopbackServer signer({.usesTls = true});
    LoopbackServer store({.usesTls = true});
    trust({&signer, &store});
    // 6 GiB is more than 32 bits can count, and the shift needs a 64-bit operand because 6 << 30
    // overflows an int.
    store.replyWith("film.mp4", filmOf(std::uint64_t{6} << 30));
    signer.replyWith("signed.mp4", redirectTo(store.url("film.mp4")));
    for (const std::string& url : {store.url("film.mp4"), signer.url("signed.mp4")}) {
        EXPECT_TRUE(opensUrl(url)) << url;
    }
}

TEST_F(MpvTest, AFilmIsFoundBehindAnswersThatOnlySayMoreIsToCome) {
    LoopbackServer store({.usesTls = true});
    store.serveFiles("media", clipDirectory());
    for (const char* interim : {"100 Continue", "103 Early Hints\r\nLink: </media/clip.mp4>; rel=preload"}) {
        const ScriptedServer signer(
            std::string("HTTP/1.1 ") + interim + "\r\n\r\nHTTP/1.1 302 Found\r\nLocation: " +
                store.url("media/clip.mp4") + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            {.usesTls = true});
        trust({signer.certificate(), store.certificate()});
        EXPECT_TRUE(opensUrl(signer.url("signed.mp4"))) << interim;
        // One answer has to do for the look-up and the player together, so the player goes
        // straight to the address that was found.
        EXPECT_EQ(signer.answered(), 1) << interim;
    }
}

TEST_F(MpvTest, AFilmsLookUpStopsAtAnAnswerThatLeadsNowhereAndReadsNoneOfIt) {
    LoopbackServer secure({.usesTls = true});
    trust({&secure});
    // Without an end and without a length, as a film may be, and slow: reading it up to the cap would take a
    // quarter of an hour.
    secure.replyWith("choices.mp4", {.status = 300,
                                     .contentType = "video/mp4",
                                     .pause = std::chrono::milliseconds(50),
                                     .pieceBytes = 4 << 10,
                                     .repeated = std::string(4 << 10, '\0')});
    EXPECT_FALSE(opensUrl(secure.url("choices.mp4")));
    // The status has to be the reason for the refusal; a time-out or a read error would fail the
    // opening too.
    EXPECT_THAT(logText(), HasSubstr("the server answered 300"));
}

TEST_F(MpvTest, WhatLooksAtAnHttpsClipFirstAsksForItAsThePlayerDoes) {
    LoopbackServer signer({.usesTls = true});
    LoopbackServer store({.usesTls = true});
    trust({&signer, &store});
    // Some hosts serve only the players that they know.
    store.handle("media/", [](const ReceivedRequest& request) {
        if (request.header("User-Agent") != kPlayerUserAgent) {
            return Reply{.status = 403};
        }
        // Strips the directory, as clipFile wants a bare name: "/media/clip.mp4" becomes
        // "clip.mp4".
        const std::string path = request.target.substr(request.target.rfind('/') + 1);
        return Reply{.body = clipFile(path), .headers = {{"Accept-Ranges", "bytes"}}};
    });
    signer.replyWith("signed.mp4", redirectTo(store.url("media/clip.mp4")));
    signer.replyWith("signed.m3u8", redirectTo(store.url("media/clip.m3u8")));

    for (const auto& [url, file] :
         {std::pair{store.url("media/clip.mp4"), "clip.mp4"}, std::pair{signer.url("signed.mp4"), "clip.mp4"},
          std::pair{signer.url("signed.m3u8"), "clip.m3u8"}}) {
        store.forgetRequests();
        EXPECT_TRUE(opensUrl(url)) << url;
        const std::vector<ReceivedRequest> asked = store.requestsTo(file);
        // Has to stop the test on failure, because the lines below index the first two requests.
        ASSERT_THAT(asked, SizeIs(Ge(2u))) << url;
        // The first is the look-up's, the second the player's.
        EXPECT_EQ(asked[0].header("User-Agent"), asked[1].header("User-Agent")) << url;
        EXPECT_EQ(asked[0].header("Range"), asked[1].header("Range")) << url;
        // Two requests without a Range header would also be equal, so its presence is checked
        // separately.
        EXPECT_THAT(asked[0].header("Range"), Not(IsEmpty())) << url;
    }
}

TEST_F(MpvTest, WhatAServerSendsCannotNameALocalFileOrAnotherProtocol) {
    // A real clip, so a refusal below cannot come from the file being missing or unplayable.
    const std::string local = clipDirectory() + "clip0.ts";
    server.reply("segments.m3u8", playlistOf("file://" + local));
    server.reply("list.m3u", "#EXTM3U\nav://lavfi:testsrc\n");
    server.reply("cuts.edl", "# mpv EDL v0\n" + local + "\n");
    server.replyWith("moved", {.status = 302, .headers = {{"Location", "file://" + local}}});
    for (const char* path : {"segments.m3u8", "list.m3u", "cuts.edl", "moved"}) {
        EXPECT_FALSE(opensUrl(server.url(path))) << path;
    }

    // The name says music but the content is a play list, whose segment the server would deliver.
    // What counts is the content, even in a file of our own.
    files::write(dataPath("downloaded.mp3"), playlistOf(server.url("media/clip0.ts")));
    EXPECT_FALSE(opens(MediaSource::fromFile(dataPath("downloaded.mp3"))));
}

TEST_F(MpvTest, ASourceIsAWebAddressOrAFileOfOurOwn) {
    const std::string outside = clipDirectory() + "tone.mp3";
    for (const std::string& url : {"file://" + outside, outside, std::string("av://lavfi:sine"),
                                   std::string("edl://http://example.org/a"), std::string()}) {
        EXPECT_FALSE(MediaSource::fromUrl(url)) << url;
    }
    // The link lies inside the data directory but leads out of it, so the place it resolves to
    // must decide. The neighbouring directory holds a real file, so that one is not refused for
    // being absent.
    std::filesystem::create_symlink(outside, dataPath("link.mp3"));
    files::createDirectory(dataPath("../data2"));
    files::write(dataPath("../data2/tone.mp3"), "x");
    for (const std::string& path : {outside, std::string("../test_clips/tone.mp3"), dataPath("link.mp3"),
                                    dataPath("../data2/tone.mp3"), dataPath("missing.mp3"), dataPath("")}) {
        EXPECT_FALSE(MediaSource::fromFile(path)) << path;
    }
    // The scheme is recognised in either case and kept as written, while the space is escaped.
    EXPECT_EQ(MediaSource::fromUrl("HTTPS://example.org/a b").value().location(),
              "HTTPS://example.org/a%20b");
}

TEST_F(MpvTest, TheMusicTrackPlaysADownloadedFileAndCanBeHeld) {
    MusicTrack& music = *MusicTrack::getInstance();
    files::write(dataPath("word.mp3"), clipFile("tone.mp3"));
    music.play(dataPath("word.mp3"), true);
    runUntil([&] { return music.isPlaying(); });
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    music.resume();
    EXPECT_TRUE(music.isPlaying());
}

// The second play() replaces the first stream, which must be closed though it never ended.
// Skipping the other to its full duration then ends it, and the next frame has to close it as
// well.
TEST_F(MpvTest, TheMusicTrackLetsGoOfAFileThatIsCutOffOrHasEnded) {
    FakeMedia media;
    files::write(dataPath("word.mp3"), "");
    MusicTrack::getInstance()->play(dataPath("word.mp3"));
    MusicTrack::getInstance()->play(dataPath("word.mp3"));
    runFrame();
    EXPECT_FALSE(media.streams.at(0)->isOpen());
    EXPECT_TRUE(media.streams.at(1)->isPlaying());

    media.last().skipTo(media.script.duration);
    runFrame();
    EXPECT_FALSE(media.last().isOpen());
}

}  // namespace
}  // namespace test
