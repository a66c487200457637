#include "sample_server/server_fixture.h"

namespace sample_server {
namespace {

rapidjson::Document parse(const httplib::Result& result, const std::string& target) {
    rapidjson::Document document;
    if (!result || result->status != status::kOk || document.Parse(result->body.c_str()).HasParseError()) {
        throw std::runtime_error("no JSON from " + target);
    }
    return document;
}

}  // namespace

SampleServerTest::SampleServerTest() {
    std::string pattern = testing::TempDir() + "sample-server-XXXXXX";
    folder = mkdtemp(pattern.data());
    options.stateFile = folder / "state.json";
    options.sendMail = [this](const std::string& to, const std::string& text) {
        mails.push_back(to + ' ' + text);
    };
    restart();
}

SampleServerTest::~SampleServerTest() {
    server.reset();
    std::filesystem::remove_all(folder);
}

void SampleServerTest::restart() {
    server.emplace(options);
    client.emplace(server->staticUrl());
    client->set_keep_alive(true);
    client->set_url_encode(false);
    client->set_read_timeout(std::chrono::minutes(1));
}

httplib::Result SampleServerTest::fetch(const std::string& target, httplib::Headers headers) {
    headers.emplace("Cookie", "theme=dark; " + cookie);
    return client->Get(target.substr(target.starts_with(server->apiUrl()) ? server->staticUrl().size() : 0),
                       headers);
}

int SampleServerTest::statusOf(const std::string& target) {
    const httplib::Result result = fetch(target);
    return result ? result->status : -1;
}

rapidjson::Document SampleServerTest::get(const std::string& target) {
    return parse(fetch(target), target);
}

std::string SampleServerTest::authenticate(const httplib::Params& form) {
    const httplib::Result result = client->Post("/api/auth.php", form);
    const rapidjson::Document reply = parse(result, "/api/auth.php");
    const std::string header = result->get_header_value("Set-Cookie");
    cookie = header.substr(0, header.find(';'));
    return reply.HasMember("error_code") ? textOf(reply["error_code"]) : "";
}

void SampleServerTest::signIn() {
    ASSERT_EQ(authenticate({{"email", kSampleEmail}, {"password", options.samplePassword}}), "");
}

std::optional<int> SampleServerTest::userId() {
    const rapidjson::Document reply = get("/api/battle/get_user_info.php");
    return reply.HasMember("error") ? std::nullopt : std::optional(reply["id"].GetInt());
}

std::string textOf(const rapidjson::Value& value) {
    return value.GetString();
}

}  // namespace sample_server
