#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include "sample_server/server.h"

namespace sample_server {

/// A running server with a state file of its own, and a client that keeps its cookie.
class SampleServerTest : public testing::Test {
protected:
    SampleServerTest();
    ~SampleServerTest() override;

    /// A new server with the current `options`, on the same state file.
    void restart();

    /// `target` is a path, or a whole URL of this server.
    httplib::Result fetch(const std::string& target, httplib::Headers headers = {});
    /// −1 if no whole reply came.
    int statusOf(const std::string& target);
    /// Throws, and so fails the test, unless the reply is JSON with status 200.
    rapidjson::Document get(const std::string& target);

    /// Posts the form and takes the cookie. Returns the error code, which is empty on success.
    std::string authenticate(const httplib::Params& form);
    void signIn();
    /// Nothing for a visitor.
    std::optional<int> userId();

    std::filesystem::path folder;
    Options options{.signingSalt = "salt",
                    .captchaAnswer = "captcha",
                    .socialToken = "token",
                    .samplePassword = "p&ss +word"};
    std::vector<std::string> mails;
    std::optional<Server> server;
    std::optional<httplib::Client> client;
    std::string cookie;
};

std::string textOf(const rapidjson::Value& value);

}  // namespace sample_server
