#include "account/feedback_helper.h"

#include "account/feedback_queue.h"
#include "core/connection_status.h"
#include "core/network_request.h"
#include "core/user_manager.h"

namespace velunar {
namespace {

constexpr int kNobody = ZudedeVuvorodAPIManager::UserInfo::kNobody;

int currentUserId() {
    return ZudedeVuvorodAPIManager::getInstance()->getUserInfo().id;
}

bool uploadSilently(const FeedbackMessage& message) {
    return NetworkRequest::getInstance()->postFile(message.url, "", message.email, message.text, message.data,
                                                   false);
}

}  // namespace

bool FeedbackHelper::sendFeedback(const std::string& url, const std::string& email, const std::string& text,
                                  const std::string& extra) {
    if (ConnectionStatusHelper::isInternetConnected(true)) {
        return NetworkRequest::getInstance()->postFile(url, "", email, text, extra, true);
    }
    const bool isQueued = FeedbackQueue(currentUserId()).append({url, email, text, extra});
    if (!isQueued) {
        NetworkRequest::showPostFailure();
    }
    return isQueued;
}

void FeedbackHelper::sendUnsendedFeedback() {
    if (FeedbackQueue(currentUserId()).drain(uploadSilently)) {
        FeedbackQueue(kNobody).drain(uploadSilently);
    }
}

}  // namespace velunar
