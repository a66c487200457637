#pragma once

#include <functional>
#include <string>

#include "engine/base/immortal.h"
#include "engine/bridge/host_classes.h"

namespace velunar {

/// Runs the sign-in of one social network in the host's class for it.
class SocialBridge {
public:
    /// Google gives an authorisation code for a token. What a network does not tell is empty.
    using LoginCallback =
        std::function<void(const std::string& token, const std::string& userId, const std::string& email)>;
    /// The message is empty if the user cancelled.
    using FailureCallback = std::function<void(const std::string& message)>;

    /// Lets the host answer, for all three networks.
    static void defineNativeEntries();

    /// The host's first answer runs one of the callbacks and ends the attempt. A new attempt replaces one
    /// that is still open, and a host without this network fails it at once.
    void login(const LoginCallback& onLogin, const FailureCallback& onFailure);
    void logout();

protected:
    explicit SocialBridge(const char* hostClass) : hostClass_(hostClass) {}

private:
    void succeed(const std::string& token, const std::string& userId, const std::string& email);
    void fail(const std::string& message);
    void defineFailureEntry(const char* name, const char* message);

    const char* hostClass_;
    LoginCallback _logined_callback;
    FailureCallback _login_error_callback;
};

template <const char* kHostClass>
class SocialBridgeTo : public SocialBridge {
public:
    static SocialBridgeTo* getInstance() {
        static engine::Immortal<SocialBridgeTo> _instance;
        return _instance.get();
    }

private:
    friend class engine::Immortal<SocialBridgeTo>;

    SocialBridgeTo() : SocialBridge(kHostClass) {}
};

using FBHelperAndroidImpl = SocialBridgeTo<engine::host_class::kFacebookLogin>;
using GPHelperAndroidImpl = SocialBridgeTo<engine::host_class::kGoogleLogin>;
using VKHelperAndroidImpl = SocialBridgeTo<engine::host_class::kVkLogin>;

// What the application calls them on any platform.
using FBHelper = FBHelperAndroidImpl;
using GPHelper = GPHelperAndroidImpl;
using VKHelper = VKHelperAndroidImpl;

}  // namespace velunar
