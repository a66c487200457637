#pragma once

#include "host/host_class.h"

namespace host {

/// A desktop has no provider to sign in with. An attempt is answered in the next frame: with success if
/// VELUNAR_SOCIAL_TOKEN holds a token, such as the sample server accepts, and otherwise with an error.
class SocialLogin : HostClass {
public:
    enum class Network { Facebook, Google, Vk };

    explicit SocialLogin(Network network);
};

}  // namespace host
