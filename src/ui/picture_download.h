#pragma once

#include <string>

#include "engine/net/http_request.h"

namespace velunar {

/// Fetches a picture file, side by side with others. Its time-outs stay in force for the shared client.
void downloadPicture(const std::string& url, engine::HttpCallback callback);

}  // namespace velunar
