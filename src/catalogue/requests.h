#pragma once

#include <string>

#include "core/api_request.h"
#include "core/user_manager.h"
#include "core/utils.h"

namespace velunar {

/// The user waits for these, so they do not stand in the queue.
constexpr RequestPolicy kCatalogueRequest{.timeoutSeconds = 60, .dispatch = Dispatch::Immediate};

/// The body of a reply with status 200. Any other reply reads as the empty text, which no reader accepts.
inline std::string acceptedBody(const engine::HttpResponse& response) {
    return isStatusOk(response) ? Utils::responseDataToString(response) : std::string();
}

/// The replies that carry the user's marks and places go through it: the lists, the records of titles, the
/// similar titles, the likes and the watched marks.
inline engine::HttpCallback forThisSignIn(engine::HttpCallback onReply, Callback onOvertaken = {}) {
    return ZudedeVuvorodAPIManager::getInstance()->forThisSignIn(std::move(onReply), std::move(onOvertaken));
}

}  // namespace velunar
