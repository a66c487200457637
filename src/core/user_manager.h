#pragma once

#include <string>
#include <vector>

#include "core/error.h"
#include "engine/base/immortal.h"
#include "engine/net/http_request.h"

namespace velunar {

/// Who is signed in. The user is restored from a file at the start and refreshed from the server.
class ZudedeVuvorodAPIManager {
public:
    struct UserInfo {
        static constexpr int kNobody = -1;

        int id = kNobody;
        int level = 0;
        bool is_admin = false;
        bool is_tester = false;
        std::string name;
        std::string email;
        int vocabulary_count = 0;
        int user_dictionary = 0;
        std::string uid_referred;
        std::string pes;
        /// These two are never written to the file.
        std::string autologin_key;
        std::string autologin_expire;
    };

    static ZudedeVuvorodAPIManager* getInstance();

    bool isAuthorized() const { return authorized; }
    const UserInfo& getUserInfo() const { return userInfo; }

    /// Sets the signed-in flag, unless the text is no JSON or reports an error.
    UserInfo getParsedUserInfo(const std::string& text);

    /// Being offline or an outage of the server signs nobody out. When the server no longer knows the user,
    /// the login screen is loaded after `onError`. Either callback may be empty.
    void requestUserInfo(const std::string& baseUrl, const Callback& onOk, const ErrorCallback& onError,
                         bool immediate = false);

    /// Signs out and calls `onOk` at once; `onError` follows if the server could not be told.
    void logout(const std::string& baseUrl, const Callback& onOk, const ErrorCallback& onError);

    /// Forgets the user and deletes the file. If there was one, that is a sign-out.
    void setUnauthorized();

    /// A client notes it when it asks, and drops a reply that comes after it has changed: that reply was
    /// meant for the former user.
    int signOutCount() const { return signOutCount_; }

    /// The handler of a reply that carries the signed-in user's state (a list, a mark, a title's record):
    /// `onReply` gets it only if no sign-out comes between now and its arrival, and `onOvertaken`, if there
    /// is one, is called in its place otherwise. So nothing of the former user reaches the next one.
    engine::HttpCallback forThisSignIn(engine::HttpCallback onReply, Callback onOvertaken = {}) const;

    /// `listener` hears of every sign-out for the rest of the run, when the user is already forgotten.
    void addSignOutListener(Callback listener);

    /// Forgets the user and reads the file, as a new run does.
    void restoreCachedUser();

private:
    friend class engine::Immortal<ZudedeVuvorodAPIManager>;

    ZudedeVuvorodAPIManager() { restoreCachedUser(); }

    void onHttpRequestUserInfoCompleted(const engine::HttpResponse& response, const Callback& onOk,
                                        const ErrorCallback& onError);
    void onHttpLogoutCompleted(const engine::HttpResponse& response, int formerId,
                               const ErrorCallback& onError);
    void failKeepingUser(const TE_Error& error, const ErrorCallback& onError);
    void failAsUnknownUser(const ErrorCallback& onError);
    bool hasUser() const { return userInfo.id != UserInfo::kNobody; }
    void forgetUser();
    void signOut();

    UserInfo userInfo;
    bool authorized = false;
    int signOutCount_ = 0;
    std::vector<Callback> signOutListeners_;
};

}  // namespace velunar
