#include "account/feedback_helper.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "account/feedback_queue.h"
#include "core/connection_status.h"
#include "core/network_request.h"
#include "core/user_manager.h"
#include "engine/base/immortal.h"

namespace velunar {
namespace {

constexpr int kNobody = ZudedeVuvorodAPIManager::UserInfo::kNobody;

int currentUserId() {
    return ZudedeVuvorodAPIManager::getInstance()->getUserInfo().id;
}

/// One resend, which lives as long as a reply that it waits for holds it: to its end, to the first message
/// that the server does not take, or to a change of user.
struct Resend {
    /// Who was signed in when it started. A request goes out with the session then in the cookie jar, so
    /// after a sign-out or a change of user a queued message would go out under someone else's name.
    int userId = kNobody;
    int signOutCount = 0;
    std::vector<int> owners;
    std::size_t owner = 0;

    bool isStillItsUser() const {
        const ZudedeVuvorodAPIManager& users = *ZudedeVuvorodAPIManager::getInstance();
        return users.signOutCount() == signOutCount && users.getUserInfo().id == userId;
    }
};

std::weak_ptr<Resend>& runningResend() {
    static engine::Immortal<std::weak_ptr<Resend>> running;
    return *running;
}

/// Sends the next queued message, which leaves its file once the server has taken it. A kill before that
/// keeps it, to be sent again by a later run.
void sendNext(const std::shared_ptr<Resend>& resend) {
    if (!resend->isStillItsUser()) {
        return;
    }
    for (; resend->owner < resend->owners.size(); ++resend->owner) {
        const FeedbackQueue queue(resend->owners[resend->owner]);
        const std::optional<FeedbackMessage> next = queue.nextToSend();
        if (!next) {
            continue;
        }
        auto onDone = [resend, queue, message = *next](bool isSent) {
            if (isSent && queue.remove(message)) {
                sendNext(resend);
            }
        };
        NetworkRequest::getInstance()->postFileInBackground(next->url, next->email, next->text, next->data,
                                                            std::move(onDone));
        return;
    }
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
    if (!runningResend().expired()) {
        return;
    }
    const int userId = currentUserId();
    const auto resend = std::make_shared<Resend>();
    resend->userId = userId;
    resend->signOutCount = ZudedeVuvorodAPIManager::getInstance()->signOutCount();
    resend->owners = userId == kNobody ? std::vector{kNobody} : std::vector{userId, kNobody};
    runningResend() = resend;
    sendNext(resend);
}

}  // namespace velunar
