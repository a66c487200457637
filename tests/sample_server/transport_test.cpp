#include <fstream>

#include "sample_server/content/table.h"
#include "sample_server/server_fixture.h"

namespace sample_server {
namespace {

using TransportTest = SampleServerTest;

TEST_F(TransportTest, ServesRangesOfMedia) {
    const std::string path = "/clips/cafe/video.mp4";
    const std::string whole = fetch(path)->body;
    const std::size_t size = whole.size();
    const struct {
        std::string range;
        std::size_t first;
        std::size_t last;
    } cases[] = {
        {"4-7", 4, 7}, {"100-", 100, size - 1}, {"-10", size - 10, size - 1}, {"9-99999999", 9, size - 1}};
    for (const auto& [range, first, last] : cases) {
        const httplib::Result part = fetch(path, {{"Range", "bytes=" + range}});
        EXPECT_EQ(part->status, status::kPartialContent) << range;
        EXPECT_EQ(part->get_header_value("Content-Range"), concat("bytes ", first, '-', last, '/', size));
        EXPECT_TRUE(part->body == whole.substr(first, last - first + 1)) << range;
    }
    EXPECT_EQ(fetch(path, {{"Range", concat("bytes=", size, '-')}})->status, status::kRangeNotSatisfiable);
}

TEST_F(TransportTest, NoPathLeavesTheContentFolder) {
    const std::filesystem::path secret = folder / "secret.jpg";
    std::ofstream(secret) << "secret";
    const std::string climb = std::filesystem::relative(secret, options.contentDirectory + "/static");
    for (const std::string& path :
         {'/' + climb, '/' + httplib::detail::encode_query_param(climb), "/people/../" + climb,
          '/' + secret.string(), std::string("/people/emma.jpg%00.jpg")}) {
        EXPECT_EQ(statusOf(path), status::kNotFound) << path;
    }
}

TEST_F(TransportTest, StopsUnderAnOpenConnectionAndComesBackOnItsPort) {
    EXPECT_THROW(Server({.port = server->port()}), std::runtime_error);
    EXPECT_EQ(textOf(get("/api/server.php")["static-url-prefix"]), server->staticUrl());
    server->stop();
    EXPECT_EQ(statusOf("/api/server.php"), -1);
    server->start();
    EXPECT_EQ(statusOf("/api/server.php"), status::kOk);
}

TEST_F(TransportTest, AHookSpoilsRepliesAndRequestsAreListed) {
    for (const Delivery delivery : {Delivery::CutOff, Delivery::Dropped}) {
        server->setHook([delivery](const Request&, const std::function<Reply()>& answer) {
            Reply reply = answer();
            reply.delivery = delivery;
            return reply;
        });
        EXPECT_EQ(statusOf("/api/server.php"), -1);
    }
    server->setHook({});
    get("/api/dict/wordinfo.php?word=give%20up");

    EXPECT_EQ(server->requestsTo().size(), 3u);
    ASSERT_EQ(server->requestsTo("wordinfo").size(), 1u);
    EXPECT_EQ(server->requestsTo("wordinfo").front().text("word"), "give up");
}

}  // namespace
}  // namespace sample_server
