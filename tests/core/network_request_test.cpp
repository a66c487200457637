/*
 * Sends feedback, downloads files and makes requests against local servers, checking what arrives,
 * what is left on disk and what the user is told. Feedback and plain downloads block until they
 * end, so their time limits are tested closely; the other calls deliver to a target object once
 * requests are finished. Message boxes are recorded by the test host, which shows whether a
 * failure was reported and how often. The network object is a single instance that outlives each
 * test.
 */
#include "core/network_request.h"

#include <chrono>

#include "core/utils.h"
#include "engine/net/http_client.h"
#include "engine/storage/files.h"
#include "support/curl_time_limits.h"
#include "support/curl_without_handles.h"
#include "support/service_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;
using test::ShownMessageBox;

// The text comes first, then the title.
const ShownMessageBox kNotSentBox{"Не удалось отправить сообщение", "Ошибка"};

class NetworkRequestTest : public test::ServiceTest {
public:
    struct Target : Ref {
        // The path arrives boxed as a Ref. Casting to a reference throws if something else was
        // sent, so a wrong type cannot pass unnoticed.
        void takeFile(Ref* path) { received.push_back(dynamic_cast<Boxed<std::string>&>(*path).value); }
        void takeReply(Node*, const std::vector<char>& body) {
            received.emplace_back(body.begin(), body.end());
        }

        std::vector<std::string> received;
    };

    bool sendFeedback(const std::string& url, const std::string& imagePath = {}, bool showResult = true) {
        // The ampersand in the message would split a URL-encoded body; here it has to arrive as it
        // is.
        return network.postFile(url, imagePath, "a@b.ru", "Привет & пока", "id 12", showResult);
    }

    // The network object is shared by all tests, so limits shortened by one have to be put back
    // for the next.
    ~NetworkRequestTest() override { network.setBlockingTimeouts(NetworkRequest::kBlockingTimeouts); }

    NetworkRequest& network = *NetworkRequest::getInstance();
    Target target;
};

TEST_F(NetworkRequestTest, FeedbackGoesAsAFormWithTheScreenshotFirst) {
    server.reply("feedback", "");
    files::write(dataPath("shot.png"), "pixels");
    EXPECT_TRUE(sendFeedback(server.url("feedback"), dataPath("shot.png")));
    EXPECT_TRUE(sendFeedback(server.url("feedback"), {}, false));
    // A screenshot that cannot be read fails the call before anything is sent, which is why the
    // server sees only two requests.
    EXPECT_FALSE(sendFeedback(server.url("feedback"), dataPath("missing.png"), false));

    EXPECT_THAT(server.requests(), SizeIs(2));
    EXPECT_THAT(server.requests().at(0).parts,
                ElementsAre(FieldsAre("file", "pixels", "shot.png", "image/png"),
                            FieldsAre("email", "a@b.ru", "", ""), FieldsAre("text", "Привет & пока", "", ""),
                            FieldsAre("type", "main", "", ""),
                            FieldsAre("platform", "Test device Версия клиента: 1.2.3\nid 12", "", "")));
    // Without a screenshot the file part is left out altogether, leaving four of the five parts.
    EXPECT_THAT(server.requests().at(1).parts, SizeIs(4));
    EXPECT_THAT(
        host.messageBoxes,
        ElementsAre(FieldsAre("В случае необходимости, мы свяжемся с вами по указанному e-mail: a@b.ru",
                              "Сообщение отправлено")));
}

TEST_F(NetworkRequestTest, FeedbackThatNoTrustedServerTookIsNotSent) {
    // This server speaks TLS, but its certificate has not been given to the client, so the
    // connection has to fail before the form is sent.
    test::LoopbackServer untrusted({.usesTls = true});
    untrusted.reply("feedback", "");
    server.reply("feedback", "", 500);

    EXPECT_FALSE(sendFeedback(server.url("feedback")));
    EXPECT_FALSE(sendFeedback(untrusted.url("feedback")));
    EXPECT_FALSE(sendFeedback(server.url("feedback"), {}, false));
    EXPECT_THAT(untrusted.requests(), IsEmpty());
    // Three failures but two boxes, as the last call asked for no result to be shown.
    EXPECT_THAT(host.messageBoxes, ElementsAre(kNotSentBox, kNotSentBox));
}

TEST_F(NetworkRequestTest, FeedbackThatLibcurlHasNoHandleForIsNotSent) {
    server.reply("feedback", "");
    // Must stay in scope during the call, as libcurl hands out no handles only while it exists.
    const test::CurlWithoutHandles noHandles;
    EXPECT_FALSE(sendFeedback(server.url("feedback")));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(host.messageBoxes, ElementsAre(kNotSentBox));
}

TEST_F(NetworkRequestTest, WhatHoldsUpTheScreenEndsWithinAMinuteWhateverTheServerDoes) {
    server.reply("", "frames");
    // Has to exist before the first transfer in order to see its limits.
    const test::CurlTimeLimits limits;
    EXPECT_TRUE(sendFeedback(server.url("feedback")));
    // The blocking download is held to the same limits as the feedback, hence two equal entries.
    EXPECT_EQ(network.downloadFile(server.url("clips/a.mp4"), "video"), "a.mp4");
    // To connect, for a silence or a trickle, and in all.
    EXPECT_THAT(limits.seen(), ElementsAre(FieldsAre(15, 15, 60), FieldsAre(15, 15, 60)));
}

TEST_F(NetworkRequestTest, FeedbackToATricklingServerEndsInTheFailureBoxInBoundedTime) {
    // Four bytes a second would take a minute; the user waits only as long as for a silent server.
    network.setBlockingTimeouts({.connect = 2, .read = 2, .total = 60});
    // Something arrives every quarter of a second, so the server is never silent for 2 seconds,
    // and the total of 60 lies far beyond the 10 allowed below. Only a limit on slowness can end
    // this in time.
    server.replyWith("feedback", {.body = std::string(240, ' '), .pause = std::chrono::milliseconds(250)});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(sendFeedback(server.url("feedback")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(host.messageBoxes, ElementsAre(kNotSentBox));
}

TEST_F(NetworkRequestTest, FeedbackToAServerThatNeverStopsSendingEndsInTheFailureBoxAtTheCeiling) {
    // One stream decodes to nothing; the other, 80 KiB a second, would take a quarter of an hour to fill the
    // cap on a reply.
    network.setBlockingTimeouts({.connect = 2, .read = 2, .total = 4});
    // Output that stays empty never reaches a cap on the decoded size, so the total time has to
    // end this one.
    server.replyWith("void", test::endlessEmptyGzip());
    // 4 KiB every 50 ms is 20 pieces, or 80 KiB, a second: too fast to count as a trickle, so
    // again only the total of 4 seconds applies.
    server.replyWith("stream", {.contentType = "application/octet-stream",
                                .pause = std::chrono::milliseconds(50),
                                .pieceBytes = 4 << 10,
                                .repeated = std::string(4 << 10, ' ')});
    for (const char* path : {"void", "stream"}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(sendFeedback(server.url(path))) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << path;
    }
    EXPECT_THAT(host.messageBoxes, ElementsAre(kNotSentBox, kNotSentBox));
}

TEST_F(NetworkRequestTest, FeedbackSentOnHttpsIsNeverRedirectedToPlainHttp) {
    test::LoopbackServer secure({.usesTls = true});
    files::write(dataPath("ca.pem"), secure.certificate());
    // The client now accepts the secure server, so the failures below come from the redirect and
    // not from the handshake.
    HttpClient::getInstance()->setCaFile(dataPath("ca.pem"));
    // The plain server would accept the form, so a redirect that was followed would show up as a
    // success.
    server.reply("", "");
    // 307 and 308 ask for the same method and body to be sent again, which would put the whole
    // message on an unencrypted connection.
    for (const int status : {302, 307, 308}) {
        secure.replyWith("feedback", {.status = status, .headers = {{"Location", server.url("feedback")}}});
        EXPECT_FALSE(sendFeedback(secure.url("feedback"))) << status;
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(host.messageBoxes, ElementsAre(kNotSentBox, kNotSentBox, kNotSentBox));
}

TEST_F(NetworkRequestTest, DownloadsLandInTheirFolderAndAreFoundThere) {
    server.reply("clips/", "frames");
    EXPECT_EQ(network.downloadFile(server.url("clips/a.mp4"), "video"), "a.mp4");
    // The file is already there, so the target is called at once with the full path, before any
    // requests are finished and without a new one.
    network.downloadAsyncFile(server.url("clips/a.mp4"), "video", &target, &Target::takeFile);
    EXPECT_THAT(target.received, ElementsAre(dataPath("video/a.mp4")));

    network.downloadAsyncFile(server.url("clips/b.mp4?v=3"), "video", &target, &Target::takeFile);
    finishRequests();
    // With a query in the address the file is not called b.mp4, so callers have to use the path
    // that they are handed.
    EXPECT_EQ(target.received.at(1), dataPath("video/b3"));
    EXPECT_EQ(files::read(dataPath("video/b3")), "frames");
    EXPECT_THAT(server.requests(), SizeIs(2));
}

TEST_F(NetworkRequestTest, AFailedOrStrayingDownloadLeavesNothing) {
    server.reply("", "frames");
    // The error page has a body, which must not be saved as if it were the file.
    server.reply("missing", "not here", 404);
    server.replyWith("cut", {.body = "frames", .isCutOff = true});
    // Taken as a file name, the last one would mean the folder above.
    for (const char* name : {"missing", "cut", ".."}) {
        EXPECT_EQ(network.downloadFile(server.url(name), "video"), "") << name;
        network.downloadAsyncFile(server.url(name), "video", &target, &Target::takeFile);
    }
    // Here the name is given apart from the address, and would lead out of the video folder to the
    // words file.
    network.downloadAsyncFile("../words", server.url("good"), "video", &target, &Target::takeFile);
    finishRequests();

    EXPECT_THAT(target.received, IsEmpty());
    // The folder holds nothing but its own two entries, so no partial file is left either.
    EXPECT_THAT(Utils::filesInDirectory(dataPath("video")), UnorderedElementsAre(".", ".."));
    EXPECT_FALSE(files::exists(dataPath("words")));
}

TEST_F(NetworkRequestTest, ARequestAnswersALivingTargetOrTellsTheUser) {
    server.reply("echo", "answer");
    network.postRequest(server.url("echo"), "a=1", &target, &Target::takeReply);
    // This target is gone before the reply comes. The reply is dropped, and no box is shown for
    // it.
    network.jsonLoadRequest(server.url("echo"), makeRef<Target>().get(), &Target::takeReply);
    network.jsonLoadRequest(server.url("missing"), &target, &Target::takeReply);
    finishRequests();
    // The earlier requests have to be finished first, or they would fail with the server as well.
    server.stop();
    network.jsonLoadRequest(server.url("echo"), &target, &Target::takeReply);
    finishRequests();

    EXPECT_EQ(server.requests().at(0).body, "a=1");
    EXPECT_THAT(target.received, ElementsAre("answer"));
    // The texts differ by cause: the first is for a server that answered with an error, the second
    // for one that could not be reached.
    EXPECT_THAT(host.messageBoxes,
                ElementsAre(FieldsAre("Нет связи с сервером, повторите попытку позже", "Ошибка"),
                            FieldsAre("Проверьте подключение к сети Интернет", "Ошибка")));
}

}  // namespace
}  // namespace velunar
