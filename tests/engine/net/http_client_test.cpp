/*
 * Sends HTTP requests to servers on the loopback interface and checks what comes back, what the
 * servers saw and what stays in the cookie jar. A test first scripts or holds replies, then hands
 * requests to the shared client and waits with finishRequests() or runUntil(), while callbacks
 * append to responses in order of completion. A blocking HttpTransfer returns its response
 * directly and adds nothing to that list. Both report a broken transfer as code -1, while an HTTP
 * error status keeps its own code.
 */
#include "engine/net/http_client.h"

#include <filesystem>

#include "engine/base/ref.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"
#include "support/curl_without_handles.h"
#include "support/scripted_server.h"
#include "support/service_test.h"

namespace test {
namespace {
using namespace engine;
using std::chrono::steady_clock;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using namespace std::chrono_literals;

Reply redirectTo(const std::string& url) {
    return {.status = 302, .headers = {{"Location", url}}};
}

/// Four bytes a second, more than the least that counts as a stall.
Reply trickle(std::string body) {
    // Each piece is a single byte as pieceBytes is left alone, so a body of 60 bytes takes 15
    // seconds, well past the 10 that the tests allow.
    return {.body = std::move(body), .pause = std::chrono::milliseconds(250)};
}

class HttpClientTest : public ServiceTest {
protected:
    HttpClient& client = *HttpClient::getInstance();
    std::vector<HttpResponse> responses;

    // Replaces whatever callback the request had. The new one captures this, so no request may
    // still call back once the fixture is gone.
    HttpRequest recorded(HttpRequest request) {
        request.callback = [this](const HttpResponse& response) { responses.push_back(response); };
        return request;
    }

    HttpRequest get(const std::string& path) { return recorded({.url = server.url(path), .tag = path}); }

    // Empties responses first, so a test that gathers answers over several requests must not call
    // this in between.
    HttpResponse fetch(const std::string& url) {
        responses.clear();
        client.send(recorded({.url = url}));
        // Even a request that fails at once, such as one with an empty address, must not call back
        // from inside send().
        EXPECT_THAT(responses, IsEmpty());
        finishRequests();
        EXPECT_THAT(responses, SizeIs(1)) << url;
        return responses.at(0);
    }

    std::vector<std::string> completedTags() const {
        std::vector<std::string> tags;
        for (const HttpResponse& response : responses) {
            tags.push_back(response.request.tag);
        }
        return tags;
    }
};

TEST_F(HttpClientTest, APostArrivesAsGivenAndItsReplyBringsTagAndUserDataBack) {
    // The length is spelled out because the text holds a zero byte: without it the string would
    // end after the four characters "a=1&".
    const std::string bytes("a=1&\0\xff", 6);
    server.reply("post", bytes, 201);
    client.send(recorded({.method = HttpMethod::Post,
                          .url = server.url("post?word=да нет"),
                          .headers = {"X-Test: yes"},
                          .body = bytes,
                          .tag = "tag",
                          .userData = 42}));
    finishRequests();

    const ReceivedRequest sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.parameter("word"), "да нет");
    EXPECT_EQ(sent.header("X-Test"), "yes");
    EXPECT_EQ(sent.body, bytes);
    EXPECT_TRUE(responses.at(0).succeeded());
    EXPECT_EQ(responses.at(0).body, bytes);
    EXPECT_EQ(responses.at(0).request.tag, "tag");
    EXPECT_EQ(std::any_cast<int>(responses.at(0).request.userData), 42);
}

TEST_F(HttpClientTest, ARedirectIsFollowedAndAnErrorStatusKeepsItsBody) {
    server.replyWith("old", redirectTo("/new"));
    server.reply("new", "sorry", 500);
    const HttpResponse response = fetch(server.url("old"));
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.code, 500);
    EXPECT_EQ(response.body, "sorry");
}

TEST_F(HttpClientTest, AnswersThatOnlySayMoreIsToComeAreLookedPast) {
    // The second interim answer has a header of its own, so the whole block up to the blank line
    // has to be passed over, not just a status line.
    for (const char* interim : {"100 Continue", "103 Early Hints\r\nLink: </style.css>; rel=preload"}) {
        const ScriptedServer scripted(
            std::string("HTTP/1.1 ") + interim +
            "\r\n\r\n"
            "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nanswer");
        const HttpResponse response = fetch(scripted.url("list"));
        EXPECT_EQ(response.code, 200) << interim;
        EXPECT_EQ(response.body, "answer") << interim;
    }
}

TEST_F(HttpClientTest, EveryBrokenTransferCompletesOnceAsAFailure) {
    // Its certificate is never handed to setCaFile(), so the handshake has to fail before a
    // request is sent.
    LoopbackServer untrusted({.usesTls = true});
    LoopbackServer gone;
    gone.stop();
    // The file really exists, so the failures below come from refusing the file scheme, directly
    // and by way of a redirect, and not from a missing file.
    files::write(dataPath("secret"), "secret");
    const std::string localFile = "file://" + dataPath("secret");
    server.replyWith("cut", {.body = "0123456789", .isCutOff = true});
    server.replyWith("loop", redirectTo("/loop"));
    server.replyWith("local", redirectTo(localFile));
    server.reply("huge", std::string(HttpTransfer::kMaxBodyBytes + 1, 'x'));

    for (const std::string& url : {gone.url(), untrusted.url(), server.url("cut"), server.url("loop"),
                                   server.url("local"), server.url("huge"), localFile, std::string()}) {
        const HttpResponse response = fetch(url);
        EXPECT_EQ(response.code, -1) << url;
        EXPECT_EQ(response.body.size(), 0) << url;
    }
    EXPECT_THAT(untrusted.requests(), IsEmpty());
}

TEST_F(HttpClientTest, AnEndlessStreamRunsIntoTheCapAlsoWhenItDecodesToNothing) {
    // This stream yields no decoded bytes, so a cap that counted only those would never be
    // reached.
    server.replyWith("void", endlessEmptyGzip());
    server.replyWith("flood",
                     {.contentType = "application/octet-stream", .repeated = std::string(1 << 16, 'x')});
    for (const char* path : {"void", "flood"}) {
        const HttpResponse response = fetch(server.url(path));
        EXPECT_EQ(response.code, -1) << path;
        // A time-out would give -1 as well; only the error text shows that it was the cap that
        // ended the transfer.
        EXPECT_THAT(response.error, HasSubstr("too big")) << path;
    }
}

TEST_F(HttpClientTest, NoTransferOutlastsItsCeilingWhateverTheServerSends) {
    // 160 KiB a second without end, which would take minutes to fill the cap.
    server.replyWith("stream", {.contentType = "application/octet-stream",
                                .pause = 25ms,
                                .pieceBytes = 4 << 10,
                                .repeated = std::string(4 << 10, 'x')});
    const auto start = steady_clock::now();
    // Data keeps coming, so the read time-out of 2 does not apply and only the total of 3 seconds
    // can end this.
    const HttpResponse response =
        HttpTransfer({.url = server.url("stream")}, {.connect = 1, .read = 2, .total = 3}).perform();
    EXPECT_EQ(response.code, -1);
    EXPECT_LT(steady_clock::now() - start, 10s);
}

TEST_F(HttpClientTest, ASilentServerRunsIntoTheTimeOutThatHeldAtHandOver) {
    server.hold("silent");
    // The time-out is taken when send() is called: were it read later, the 3600 set below would
    // keep the request waiting for an hour.
    client.setTimeoutForRead(1);
    client.send(get("silent"));
    client.setTimeoutForRead(3600);
    finishRequests();
    EXPECT_EQ(responses.at(0).code, -1);
}

TEST_F(HttpClientTest, ATrickleFailsLikeSilenceAndTheQueueGoesOn) {
    server.replyWith("drip", trickle(std::string(60, 'x')));
    client.setTimeouts(2);
    const auto start = steady_clock::now();
    client.send(get("drip"));
    client.send(get("after"));
    runUntil([&] { return !responses.empty(); });
    EXPECT_LT(steady_clock::now() - start, 10s);
    finishRequests();

    EXPECT_THAT(completedTags(), ElementsAre("drip", "after"));
    EXPECT_EQ(responses.at(0).code, -1);
    // No reply is scripted for "after", so the server's 404 is the proof that the queue moved on
    // and reached it.
    EXPECT_EQ(responses.at(1).code, 404);
}

TEST_F(HttpClientTest, ABlockingTransferGivesUpOnATrickleToo) {
    server.replyWith("drip", trickle(std::string(60, 'x')));
    const auto start = steady_clock::now();
    const HttpResponse response =
        HttpTransfer({.url = server.url("drip")}, {.connect = 1, .read = 2}).perform();
    EXPECT_EQ(response.code, -1);
    EXPECT_LT(steady_clock::now() - start, 10s);
}

TEST_F(HttpClientTest, ABodyThatComesAtAnOrdinarySpeedGetsTheTimeItNeeds) {
    // Five seconds at 40 KiB a second, longer than both time-outs together.
    const std::string body(200 << 10, 'x');
    server.replyWith("big", {.body = body, .pause = 100ms, .pieceBytes = 4 << 10});
    client.setTimeouts(1);
    client.setTimeoutForRead(2);
    const HttpResponse response = fetch(server.url("big"));
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body.size(), body.size());
}

TEST_F(HttpClientTest, ASteadySlowLinkGetsAWholeReplyThatTakesManyTimesItsReadTimeOut) {
    // 4 KiB a second, as a poor mobile link keeps up: ten seconds under a read time-out of two.
    const std::string body(40 << 10, 'x');
    // The pause is the same 250 ms as in trickle(), but each piece holds 1 KiB instead of one
    // byte. What counts as a stall is therefore the rate and not the gap between pieces.
    server.replyWith("poster", {.body = body, .pause = 250ms, .pieceBytes = 1 << 10});
    const HttpResponse response =
        HttpTransfer({.url = server.url("poster")}, {.connect = 2, .read = 2}).perform();
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body.size(), body.size());
}

TEST_F(HttpClientTest, AnHttpsTransferIsNeverRedirectedToPlainHttp) {
    LoopbackServer secure({.usesTls = true});
    files::write(dataPath("ca.pem"), secure.certificate());
    // Without this the handshake would fail, and each -1 below would come from the certificate
    // instead of from the refused redirect.
    client.setCaFile(dataPath("ca.pem"));
    // Cookies are kept by host and not by port, so this one would be sent along to the plain
    // server if a redirect were followed.
    secure.replyWith("login", {.headers = {{"Set-Cookie", "session=secret"}}});
    fetch(secure.url("login"));
    responses.clear();
    // The empty path answers for any path without a reply of its own, so a request that did reach
    // "landing" would get a 200 and be noticed.
    server.reply("", "taken");

    // 307 and 308 repeat the POST with its body, so following one of them would send the password
    // in the open; the others commonly turn it into a GET.
    for (const int status : {301, 302, 303, 307, 308}) {
        secure.replyWith("away", {.status = status, .headers = {{"Location", server.url("landing")}}});
        const HttpRequest post{
            .method = HttpMethod::Post, .url = secure.url("away"), .body = "password=secret"};
        client.send(recorded(post));
        client.send(recorded({.url = secure.url("away")}));
        finishRequests();
        // The blocking transfer records nothing, so responses grows by two for each status: 5 x 2
        // = 10.
        EXPECT_EQ(HttpTransfer(post).perform().code, -1) << status;
    }
    EXPECT_THAT(responses, SizeIs(10));
    for (const HttpResponse& response : responses) {
        EXPECT_EQ(response.code, -1) << response.request.url;
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpClientTest, AnHttpsTransferStillFollowsARedirectToHttps) {
    LoopbackServer secure({.usesTls = true});
    LoopbackServer other({.usesTls = true});
    files::write(dataPath("ca.pem"), secure.certificate() + other.certificate());
    client.setCaFile(dataPath("ca.pem"));
    other.reply("landing", "arrived");
    secure.replyWith("near", redirectTo("/far"));
    secure.replyWith("far", {.status = 307, .headers = {{"Location", other.url("landing")}}});
    server.replyWith("up", redirectTo(secure.url("near")));

    for (const std::string& url : {secure.url("near"), server.url("up")}) {
        EXPECT_EQ(fetch(url).body, "arrived") << url;
    }
    client.send(recorded({.method = HttpMethod::Post, .url = secure.url("far"), .body = "a=1"}));
    finishRequests();
    // A 307 keeps method and body, so the second server has to receive the same POST data.
    EXPECT_EQ(other.requests().back().body, "a=1");
}

TEST_F(HttpClientTest, AnAddressOnHttpsInAnUnusualFormIsNotSentRatherThanRedirectedToPlainHttp) {
    LoopbackServer secure({.usesTls = true});
    files::write(dataPath("ca.pem"), secure.certificate());
    client.setCaFile(dataPath("ca.pem"));
    secure.reply("here", "secure");
    secure.replyWith("away", redirectTo(server.url("landing")));
    server.reply("", "plain");
    const std::string place = secure.url().substr(std::string("https://").size());  // "127.0.0.1:<port>/"

    // libcurl reads every one of these as https.
    for (const std::string& url : {"https:/" + place + "away", "HTTPS:/" + place + "away",
                                   "https:///" + place + "away", "hTTps:///" + place + "here"}) {
        // If it were sent, "here" would bring back "secure", so its -1 shows that the address
        // itself is turned down and not merely the redirect behind "away".
        EXPECT_EQ(fetch(url).code, -1) << url;
        EXPECT_EQ(HttpTransfer({.url = url}).perform().code, -1) << url;
    }
    for (const std::string& url : {"https://" + place + "here", "HTTPS://" + place + "here"}) {
        EXPECT_EQ(fetch(url).body, "secure") << url;
    }
    EXPECT_THAT(secure.requestsTo("away"), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpClientTest, WithoutAHandleFromLibcurlARequestFailsOnceAndTheOthersGoOn) {
    server.reply("", "fine");
    {
        const CurlWithoutHandles noHandles;
        client.send(get("a"));
        client.send(get("b"));
        client.sendImmediate(get("c"));
        client.sendImmediate(recorded({.url = server.url("d"), .tag = "d", .isBulk = true}));
        EXPECT_EQ(HttpTransfer({.url = server.url("e")}).perform().code, -1);
        EXPECT_THAT(responses, IsEmpty());
        client.send(get("f"));
        runUntil([&] { return responses.size() == 4; });
    }
    client.send(get("after"));
    finishRequests();

    EXPECT_THAT(completedTags(), UnorderedElementsAre("a", "b", "c", "d", "f", "after"));
    EXPECT_EQ(completedTags().back(), "after");
    for (const HttpResponse& response : responses) {
        EXPECT_EQ(response.code, response.request.tag == "after" ? 200 : -1) << response.request.tag;
    }
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(HttpClientTest, TheCaFileMakesItsServerTrustedUnderItsOwnNameOnly) {
    LoopbackServer secure({.usesTls = true});
    secure.reply("", "hello");
    files::write(dataPath("ca.pem"), secure.certificate());
    client.setCaFile(dataPath("ca.pem"));
    EXPECT_EQ(fetch(secure.url()).body, "hello");

    std::string otherName = secure.url();
    EXPECT_EQ(fetch(otherName.replace(otherName.find("127.0.0.1"), 9, "localhost")).code, -1);
}

TEST_F(HttpClientTest, QueuedRequestsWaitTheirTurnWhileImmediateOnesPass) {
    server.hold("first");
    client.send(get("first"));
    client.send(get("second"));
    // From here on "first" is known to be in flight, so it is the queue that keeps "second" back.
    awaitRequests("first");
    client.sendImmediate(get("urgent"));
    runUntil([&] { return !responses.empty(); });
    EXPECT_THAT(server.requestsTo("second"), IsEmpty());

    server.release("first");
    finishRequests();
    EXPECT_THAT(completedTags(), ElementsAre("urgent", "first", "second"));
}

TEST_F(HttpClientTest, ASequenceGoesOneAtATimeAndWaitsForNothingElse) {
    server.hold("queued");
    server.hold("first");
    client.send(get("queued"));
    for (const auto& [path, sequence] : {std::pair("first", "a"), {"second", "a"}, {"other", "b"}}) {
        client.sendImmediate(recorded({.url = server.url(path), .tag = path, .sequence = sequence}));
    }
    awaitRequests("first");
    runUntil([&] { return !responses.empty(); });
    EXPECT_THAT(completedTags(), ElementsAre("other"));
    EXPECT_THAT(server.requestsTo("second"), IsEmpty());

    server.release("first");
    // "queued" is still held here, yet sequence "a" runs to its end, so sequences do not wait for
    // the ordinary queue.
    runUntil([&] { return responses.size() == 3; });
    EXPECT_THAT(completedTags(), ElementsAre("other", "first", "second"));
    server.release("queued");
    finishRequests();
}

TEST_F(HttpClientTest, ShuttingDownNamesEachSequenceThatItCutsShort) {
    server.reply("done", "{}");
    client.sendImmediate({.url = server.url("done"), .sequence = "finished"});
    finishRequests();
    server.hold("held");
    // The first of the two is sent and held while the second waits its turn in the sequence, which
    // gives the "1 sent" and "1 not sent" in the log.
    for (int i = 0; i < 2; ++i) {
        client.sendImmediate({.url = server.url("held"), .sequence = "marks of title 7"});
    }
    // This one has no sequence and goes out through the queue. It is the second arrival awaited
    // below, and the log line does not count it.
    client.send({.url = server.url("held")});
    awaitRequests("held", 2);
    client.shutDown();
    EXPECT_THAT(logText(), HasSubstr("left unfinished at the end: marks of title 7 (1 sent without a reply, "
                                     "1 not sent)\n"));
    EXPECT_THAT(logText(), Not(HasSubstr("end: finished")));
}

TEST_F(HttpClientTest, AFloodOfPicturesHoldsUpNoOtherRequest) {
    server.hold("picture");
    for (int i = 0; i < 100; ++i) {
        client.sendImmediate(recorded({.url = server.url("picture"), .isBulk = true}));
    }
    awaitRequests("picture", 2);
    client.sendImmediate(get("api"));
    runUntil([&] { return !responses.empty(); });
    EXPECT_THAT(completedTags(), ElementsAre("api"));
    // Held pictures take up at most six places however many are asked for, which leaves room for
    // "api".
    EXPECT_LE(server.requestsTo("picture").size(), 6);

    server.release("picture");
    finishRequests();
    EXPECT_THAT(responses, SizeIs(101));
}

TEST_F(HttpClientTest, AConnectionIsKeptForTheNextRequest) {
    LoopbackServer keeping({.keepsConnections = true});
    keeping.reply("", "{}");
    fetch(keeping.url("a"));
    fetch(keeping.url("b"));
    client.shutDown();
    // The same client port on both requests means that they came over the same TCP connection.
    EXPECT_EQ(keeping.requests().at(0).clientPort, keeping.requests().at(1).clientPort);
}

TEST_F(HttpClientTest, OnlyAFailureToConnectCountsAsUnreachable) {
    std::vector<bool> reached;
    client.setReachabilityListener([&](bool value) { reached.push_back(value); });
    server.replyWith("cut", {.body = "0123456789", .isCutOff = true});
    fetch(server.url("missing"));
    fetch(server.url("cut"));
    server.stop();
    fetch(server.url());
    // Three fetches, two calls: the 404 reports true, the cut reply adds nothing because the
    // server was reached, and the stopped server reports false.
    EXPECT_THAT(reached, ElementsAre(true, false));
}

TEST_F(HttpClientTest, ShuttingDownLetsGoOfCallbacksWithoutCallingThem) {
    server.hold("");
    // Each callback below keeps a reference of its own, so a count of 1 at the end means that only
    // this variable is left.
    const RefPtr<Ref> screen = makeRef<Ref>();
    for (int i = 0; i < 2; ++i) {
        client.send({.url = server.url(), .callback = [screen](const HttpResponse&) { FAIL(); }});
    }
    // One request is now in flight and the other still queued, so shutDown() has to drop callbacks
    // of both kinds.
    awaitRequests("");
    EXPECT_FALSE(client.drain(std::chrono::milliseconds(1)));
    client.shutDown();
    runFrame();
    EXPECT_TRUE(client.isIdle());
    EXPECT_EQ(screen->referenceCount(), 1);
}

class CookieTest : public HttpClientTest {
protected:
    CookieJar& jar = *CookieJar::getInstance();

    // Returns only when the transfer is done, so the cookie is in the jar by then. It also leaves
    // one response in the list.
    void setCookie(const std::string& cookie) {
        server.replyWith("login", {.headers = {{"Set-Cookie", cookie}}});
        fetch(server.url("login"));
    }

    // Reads the cookies from what the server received and not from the jar. The blocking transfer
    // leaves responses alone, and a request without cookies gives an empty string.
    std::string sentCookies() {
        HttpTransfer({.url = server.url("check")}).perform();
        return server.requestsTo("check").back().header("Cookie");
    }
};

TEST_F(CookieTest, AFlushedCookieSurvivesARestartInAPrivateFile) {
    setCookie("session=old; HttpOnly");
    setCookie("session=secret; HttpOnly");
    ASSERT_TRUE(jar.flush());
    setCookie("unflushed=1");
    // Drops what is in memory and reads the file again, as a restart would, so the cookie set
    // after the flush is lost.
    jar.reload();

    EXPECT_EQ(sentCookies(), "session=secret");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataPath("cookies")).permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_THAT(logText(), Not(HasSubstr("secret")));
}

TEST_F(CookieTest, TheServerCanExpireACookie) {
    setCookie("session=1");
    setCookie("session=; Expires=Thu, 01 Jan 1970 00:00:01 GMT");
    EXPECT_EQ(sentCookies(), "");
}

TEST_F(CookieTest, ASlowReplyDoesNotBringBackACookieThatWasReplacedMeanwhile) {
    setCookie("session=old");
    server.hold("slow");
    // Goes out with session=old, so its late reply must not write that value back over the new
    // one.
    client.sendImmediate(get("slow"));
    server.replyWith("login", {.headers = {{"Set-Cookie", "session=new"}}});
    client.sendImmediate(get("login"));
    // One response is already there from setCookie(), so the second is that of "login"; "slow" is
    // still held.
    runUntil([&] { return responses.size() == 2; });
    server.release("slow");
    finishRequests();
    EXPECT_EQ(sentCookies(), "session=new");
}

TEST_F(CookieTest, ARequestFromBeforeTheClearingKeepsItsCookiesButCannotRefillTheJar) {
    setCookie("session=1");
    // Puts the cookie in the file as well, so that the last check shows whether clear() emptied
    // that too.
    jar.flush();
    server.replyWith("logout", {.headers = {{"Set-Cookie", "session=2"}}});
    // Keeps the queue busy, so "logout" has not been sent when the jar is cleared.
    client.send(get("ahead"));
    client.send(get("logout"));
    jar.clear();
    finishRequests();

    // Cookies are taken at send(), before the clearing; the session=2 that comes back belongs to a
    // request from before it and is dropped.
    EXPECT_EQ(server.requestsTo("logout").at(0).header("Cookie"), "session=1");
    EXPECT_EQ(sentCookies(), "");
    jar.reload();
    EXPECT_EQ(sentCookies(), "");
}

}  // namespace
}  // namespace test
