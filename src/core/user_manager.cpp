/*
 * Keeps the user in memory, the signed-in flag and the cached file in step with the server's
 * replies. A good reply is parsed, signs out a different former user, and only then replaces the
 * record and the file. Losing a known user goes through signOut, which raises a counter and tells
 * the listeners; forThisSignIn compares that counter to recognise replies that come too late.
 */
#include "core/user_manager.h"

#include "core/api_request.h"
#include "core/connection_status.h"
#include "core/json.h"
#include "core/scene_manager.h"
#include "engine/base/notify.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

using UserInfo = ZudedeVuvorodAPIManager::UserInfo;

constexpr int kTimeoutSeconds = 15;

std::string userFilePath() {
    return files::writableDirectory() + "user_info";
}

UserInfo readUser(JsonView user) {
    // The expiry is kept as text and taken only from a whole number; anything else reads as empty.
    const JsonView expiry = user["autologin"]["expire"];
    return {
        .id = user["id"].asInt(UserInfo::kNobody),
        .level = user["level"].asInt(),
        .is_admin = user["is_admin"].asBool(),
        .is_tester = user["is_tester"].asBool(),
        .name = user["name"].asString(),
        .email = user["email"].asString(),
        .vocabulary_count = user["vocabulary_count"].asInt(),
        .user_dictionary = user["user_dictionary"].asInt(),
        .uid_referred = user["uid_referred"].asString(),
        .pes = user["pes"].asString(),
        .autologin_key = user["autologin"]["key"].asString(),
        .autologin_expire = expiry.isNumber() && !expiry.isDouble() ? expiry.toText() : "",
    };
}

}  // namespace

ZudedeVuvorodAPIManager* ZudedeVuvorodAPIManager::getInstance() {
    static Immortal<ZudedeVuvorodAPIManager> instance;
    return instance.get();
}

void ZudedeVuvorodAPIManager::restoreCachedUser() {
    userInfo = getParsedUserInfo(files::read(userFilePath()).value_or(""));
    // Parsing raises the flag even for JSON that names no user, so it is lowered again here. A
    // file that cannot be read ends here as well, since empty text is not JSON.
    if (!hasUser()) {
        userInfo = {};
        authorized = false;
    }
}

// Raises the flag but never lowers it; that is left to the callers, which check the id they get
// back.
UserInfo ZudedeVuvorodAPIManager::getParsedUserInfo(const std::string& text) {
    const JsonDocument document(text);
    if (!document.isValid() || document["error"].exists()) {
        return {};
    }
    authorized = true;
    return readUser(document.root());
}

void ZudedeVuvorodAPIManager::requestUserInfo(const std::string& baseUrl, const Callback& onOk,
                                              const ErrorCallback& onError, bool immediate) {
    // Offline, the error is reported before this call returns, and no request is sent.
    if (!ConnectionStatusHelper::isInternetConnected(true)) {
        failKeepingUser(kNoConnectionError, onError);
        return;
    }
    sendGet(Query::api("api/battle/get_user_info.php", baseUrl).addStats(),
            {kTimeoutSeconds, immediate ? Dispatch::Immediate : Dispatch::Queued},
            forThisSignIn(
                [this, onOk, onError](const HttpResponse& response) {
                    onHttpRequestUserInfoCompleted(response, onOk, onError);
                },
                [onError] { notify(onError, kServerUnavailableError); }));
}

// The counter is copied when the handler is made, so make it as the request is sent. If it was 3
// then and is 4 on arrival, the reply is dropped, even if the same user has signed in again.
HttpCallback ZudedeVuvorodAPIManager::forThisSignIn(HttpCallback onReply, Callback onOvertaken) const {
    return [this, onReply = std::move(onReply), onOvertaken = std::move(onOvertaken),
            signOutsBefore = signOutCount_](HttpResponse& response) {
        if (signOutCount_ == signOutsBefore) {
            onReply(response);
        } else {
            notify(onOvertaken);
        }
    };
}

void ZudedeVuvorodAPIManager::onHttpRequestUserInfoCompleted(const HttpResponse& response,
                                                             const Callback& onOk,
                                                             const ErrorCallback& onError) {
    if (!isStatusOk(response)) {
        notify(onError, kServerUnavailableError);
        return;
    }
    JsonDocument reply(response.body);
    if (!reply.isValid()) {
        failKeepingUser(kServerUnavailableError, onError);
        return;
    }
    UserInfo user = getParsedUserInfo(response.body);
    if (user.id == UserInfo::kNobody) {
        failAsUnknownUser(onError);
        return;
    }
    // The former user has to go before the new one is stored, because signOut clears the record,
    // the flag and the file. That is also why the flag is set once more below.
    if (hasUser() && user.id != userInfo.id) {
        signOut();
    }
    userInfo = std::move(user);
    authorized = true;
    // The sign-in key is cut from the reply before it is written, so it lives in memory only and
    // is empty after a restart until the server answers.
    reply.edit().remove("autologin");
    files::write(userFilePath(), reply.toText());
    notify(onOk);
}

void ZudedeVuvorodAPIManager::failKeepingUser(const TE_Error& error, const ErrorCallback& onError) {
    if (!hasUser()) {
        setUnauthorized();
    }
    notify(onError, error);
}

void ZudedeVuvorodAPIManager::failAsUnknownUser(const ErrorCallback& onError) {
    // Read first, since setUnauthorized erases the answer. Without a former user, the choice of
    // the next screen is left to `onError`.
    const bool wasSignedIn = hasUser();
    setUnauthorized();
    notify(onError, kServerUnavailableError);
    if (wasSignedIn) {
        SceneManager::loadScene(SceneType::Login);
    }
}

void ZudedeVuvorodAPIManager::logout(const std::string& baseUrl, const Callback& onOk,
                                     const ErrorCallback& onError) {
    // The id is captured before signOut resets it. The reply handler needs it to tell whether the
    // same user is back.
    sendGet(baseUrl + "signin?action=logout&redirect_to=/mobauth", {kTimeoutSeconds, Dispatch::Queued},
            [this, onError, formerId = userInfo.id](const HttpResponse& response) {
                onHttpLogoutCompleted(response, formerId, onError);
            });
    signOut();
    notify(onOk);
}

void ZudedeVuvorodAPIManager::onHttpLogoutCompleted(const HttpResponse& response, int formerId,
                                                    const ErrorCallback& onError) {
    if (!response.succeeded()) {
        // If user 7 logs out and user 9 signs in before the reply, the ids differ and 9 stays
        // signed in.
        notify(onError, kServerUnavailableError);
    } else if (userInfo.id == formerId) {
        // A request that overtook this one may have found the old session still open.
        setUnauthorized();
    }
}

void ZudedeVuvorodAPIManager::setUnauthorized() {
    if (hasUser()) {
        signOut();
    } else {
        // With no user to lose, the counter stands still and no listener is called, so replies
        // under way are still delivered.
        forgetUser();
    }
}

void ZudedeVuvorodAPIManager::addSignOutListener(Callback listener) {
    signOutListeners_.push_back(std::move(listener));
}

void ZudedeVuvorodAPIManager::forgetUser() {
    authorized = false;
    userInfo = {};
    files::remove(userFilePath());
}

// The counter rises before the listeners run, so a request that a listener sends through
// forThisSignIn already belongs to the new state.
void ZudedeVuvorodAPIManager::signOut() {
    forgetUser();
    ++signOutCount_;
    // A copy, since a listener may be the first to use a client that then starts to listen too.
    for (const Callback& listener : std::vector(signOutListeners_)) {
        listener();
    }
}

}  // namespace velunar
