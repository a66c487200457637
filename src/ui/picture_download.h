#pragma once

#include <string>

#include "engine/net/http_request.h"

namespace velunar {

/// How long a picture file may take to come, in seconds. It stays in force for the shared client.
constexpr int kPictureTimeoutSeconds = 15;

/// Fetches a picture file, side by side with others.
void downloadPicture(const std::string& url, engine::HttpCallback callback);

}  // namespace velunar
