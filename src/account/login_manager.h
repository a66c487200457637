#pragma once

#include <string>

#include "account/social_type.h"
#include "core/error.h"

namespace velunar {

/// Signs the user in and out. The server keeps a sign-in in the cookies, which the caller flushes after a
/// success and clears after `logout`.
///
/// A sign-in or a registration runs one of its two callbacks, once; `onOk` finds the user already known to
/// `ZudedeVuvorodAPIManager`. Either callback may be empty.
class ZudedeVuvorodLoginManager {
public:
    static ZudedeVuvorodLoginManager* getInstance();

    /// A sign-in that the user cancels is an error without a message. An unknown `type` does nothing.
    void startSocialLogin(SocialType type, const Callback& onOk, const ErrorCallback& onError);

    /// `userId` and `email` may be empty.
    void sendSocialInfoToServer(SocialType type, const std::string& token, const std::string& userId,
                                const Callback& onOk, const ErrorCallback& onError, const std::string& email);

    void startEmailLogin(const std::string& email, const std::string& password, const Callback& onOk,
                         const ErrorCallback& onError);

    /// The server makes up the password and mails it, so none is sent.
    void startRegister(const std::string& email, const std::string& password, const Callback& onOk,
                       const ErrorCallback& onError);

    /// Of every social network and of the server. `onOk` runs at once; `onError` follows if the server could
    /// not be told.
    void logout(const Callback& onOk, const ErrorCallback& onError);
};

}  // namespace velunar
