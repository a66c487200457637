/*
 * Carries a sign-in to the host's class and its answer back. `login` stores the two callbacks and
 * starts the host; the answer comes through the functions that `defineNativeEntries` registered,
 * which end in `succeed` or `fail`. Those entries must be defined before the first `login`, or the
 * host has nothing to call.
 */
#include "account/social_bridge.h"

#include <utility>

#include "engine/base/notify.h"
#include "engine/bridge/bridge.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char kFailureText[] = "Не удалось выполнить авторизацию. Попробуйте еще раз.";

constexpr char kSuccessEntry[] = "onLoginSuccess";
constexpr char kErrorEntry[] = "onLoginError";
constexpr char kCancelEntry[] = "onLoginCancel";

}  // namespace

void SocialBridge::defineNativeEntries() {
    using Text = const std::string&;

    SocialBridge* const facebook = FBHelperAndroidImpl::getInstance();
    bridge::defineNative(facebook->hostClass_, kSuccessEntry,
                         [facebook](Text token, Text userId) { facebook->succeed(token, userId, ""); });
    facebook->defineFailureEntry(kErrorEntry, kFailureText);
    facebook->defineFailureEntry(kCancelEntry, "");

    SocialBridge* const google = GPHelperAndroidImpl::getInstance();
    // The code travels in the token's place.
    bridge::defineNative(google->hostClass_, kSuccessEntry,
                         [google](Text code) { google->succeed(code, "", ""); });
    google->defineFailureEntry(kErrorEntry, kFailureText);

    SocialBridge* const vk = VKHelperAndroidImpl::getInstance();
    bridge::defineNative(vk->hostClass_, kSuccessEntry,
                         [vk](Text token, Text userId, Text email) { vk->succeed(token, userId, email); });
    vk->defineFailureEntry(kErrorEntry, kFailureText);
    vk->defineFailureEntry(kCancelEntry, "");
}

// The entry keeps the pointer, not a copy, so `message` must outlive the registration, as the
// constants and literals passed here do.
void SocialBridge::defineFailureEntry(const char* name, const char* message) {
    bridge::defineNative(hostClass_, name, [this, message] { fail(message); });
}

void SocialBridge::login(const LoginCallback& onLogin, const FailureCallback& onFailure) {
    // Stored before the host is called, since a failed call reports through them, even before
    // `login` returns.
    _logined_callback = onLogin;
    _login_error_callback = onFailure;
    if (!bridge::callOnInstance(hostClass_, "startLogin", "()V")) {
        fail(kFailureText);
    }
}

void SocialBridge::logout() {
    bridge::callOnInstance(hostClass_, "logout", "()V");
}

void SocialBridge::succeed(const std::string& token, const std::string& userId, const std::string& email) {
    // Both members are emptied before the callback runs, so one that starts a new `login` does not
    // have its fresh callbacks wiped, and a repeated answer finds none stored.
    _login_error_callback = nullptr;
    notify(std::exchange(_logined_callback, nullptr), token, userId, email);
}

void SocialBridge::fail(const std::string& message) {
    _logined_callback = nullptr;
    notify(std::exchange(_login_error_callback, nullptr), message);
}

}  // namespace velunar
