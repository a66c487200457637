/*
 * Stands in for the login classes of three social networks by answering from an environment
 * variable. The constructor picks the class name for its network and defines the two methods that
 * the application calls. startLogin only queues the answer, which answerAttempt later sends back
 * through the bridge under that same class name.
 */
#include "host/social_login.h"

#include "engine/base/log.h"
#include "engine/base/ui_thread.h"
#include "host/system_facts.h"

namespace host {
using namespace engine;

namespace {

using Network = SocialLogin::Network;

constexpr char kUserId[] = "1";
constexpr char kEmail[] = "desktop@example.org";

const char* classOf(Network network) {
    if (network == Network::Facebook) {
        return host_class::kFacebookLogin;
    }
    return network == Network::Google ? host_class::kGoogleLogin : host_class::kVkLogin;
}

// The variable is read anew for each attempt. The three success callbacks differ in their
// arguments: Google gets the token alone, Facebook also a user id, and Vk an e-mail address on
// top.
void answerAttempt(Network network) {
    const std::string token = environmentVariable("VELUNAR_SOCIAL_TOKEN");
    if (token.empty()) {
        logLine("host: social login needs VELUNAR_SOCIAL_TOKEN");
        bridge::callNative(classOf(network), "onLoginError");
    } else if (network == Network::Facebook) {
        bridge::callNative(classOf(network), "onLoginSuccess", token, kUserId);
    } else if (network == Network::Google) {
        bridge::callNative(classOf(network), "onLoginSuccess", token);
    } else {
        bridge::callNative(classOf(network), "onLoginSuccess", token, kUserId, kEmail);
    }
}

}  // namespace

SocialLogin::SocialLogin(Network network) : HostClass(classOf(network)) {
    // Posting lets startLogin return before its answer arrives. The lambdas capture the network by
    // value and not the object, so a queued answer does not depend on this SocialLogin still
    // existing.
    defineOnInstance("startLogin", [network] { UiThread::post([network] { answerAttempt(network); }); });
    // Without a provider there is no session to end.
    defineOnInstance("logout", [] {});
}

}  // namespace host
