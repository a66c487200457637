#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace test {
namespace {
using engine::isWebUrl;

TEST(UrlTest, AWebAddressIsOneInTheUsualFormWhichEveryReaderTakesForTheSame) {
    for (const char* url : {"http://example.com/a b", "HTTPS://example.com", "https://127.0.0.1:8443/x?y=1",
                            "http://[::1]:1/", "hTTp://example.com"}) {
        EXPECT_TRUE(isWebUrl(url)) << url;
    }
    // libcurl would take the first three for https, and guess http for the two without a scheme.
    for (const char* url :
         {"https:/example.com/film.mp4", "HTTPS:/example.com", "https:///example.com/", "https:example.com",
          "example.com/film.mp4", "//example.com/film.mp4", "https://", " https://example.com",
          "file:///etc/passwd", "ftp://example.com/", "httpx://example.com/", ""}) {
        EXPECT_FALSE(isWebUrl(url)) << url;
    }
}

}  // namespace
}  // namespace test
