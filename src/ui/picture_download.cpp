#include "ui/picture_download.h"

#include "engine/net/http_client.h"

namespace velunar {
using namespace engine;

namespace {

constexpr int kTimeoutSeconds = 15;

}  // namespace

void downloadPicture(const std::string& url, HttpCallback callback) {
    HttpClient* client = HttpClient::getInstance();
    client->setTimeouts(kTimeoutSeconds);
    client->sendImmediate({.url = url, .isBulk = true, .callback = std::move(callback)});
}

}  // namespace velunar
