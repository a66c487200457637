#include "core/deployment.h"

#include <cstdlib>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/net/url.h"

namespace velunar {

using namespace engine;

namespace {

constexpr std::pair<const char*, std::string Deployment::*> kVariables[] = {
    {"VELUNAR_API_URL", &Deployment::apiUrl},
    {"VELUNAR_STATIC_URL", &Deployment::staticUrl},
    {"VELUNAR_SITE_URL", &Deployment::siteUrl},
    {"VELUNAR_SITE_DOMAIN", &Deployment::siteDomain},
    {"VELUNAR_VIDEO_DOMAIN", &Deployment::videoDomain},
    {"VELUNAR_SECOND_VIDEO_DOMAIN", &Deployment::secondVideoDomain},
    {"VELUNAR_STORE_URL", &Deployment::storeUrl},
    {"VELUNAR_STORE_ID", &Deployment::storeId},
    {"VELUNAR_MAIN_APP_STORE_ID", &Deployment::mainAppStoreId},
    {"VELUNAR_SIBLING_APP_STORE_ID", &Deployment::siblingAppStoreId},
    {"VELUNAR_SIGNING_SALT", &Deployment::signingSalt},
    {"VELUNAR_CAPTCHA_ANSWER", &Deployment::captchaAnswer},
};

constexpr std::string_view kSchemeEnd = "://";

/// The host and port of `url`, as a part of it.
std::string_view authorityOf(std::string_view url) {
    if (const auto schemeEnd = url.find(kSchemeEnd); schemeEnd != url.npos) {
        url.remove_prefix(schemeEnd + kSchemeEnd.size());
    }
    return url.substr(0, url.find_first_of("/?#"));
}

std::string originOf(std::string_view url) {
    return {url.begin(), authorityOf(url).end()};
}

bool isLoopback(std::string_view authority) {
    const auto beforePort = authority.find_last_not_of("0123456789");
    if (beforePort != authority.npos && authority[beforePort] == ':') {
        authority = authority.substr(0, beforePort);
    }
    return authority == "localhost" || authority == "127.0.0.1" || authority == "[::1]";
}

Deployment normalised(Deployment settings) {
    if (settings.siteUrl.empty()) {
        settings.siteUrl = originOf(settings.apiUrl);
    }
    for (auto* url : {&settings.apiUrl, &settings.staticUrl, &settings.siteUrl, &settings.storeUrl}) {
        url->erase(url->find_last_not_of('/') + 1);
    }
    settings.apiUrl += '/';
    return settings;
}

Deployment& settingsInForce() {
    struct InForce {
        Deployment settings = normalised({});
    };
    static Immortal<InForce> inForce;
    return inForce->settings;
}

}  // namespace

Deployment Deployment::fromEnvironment() {
    Deployment settings;
    for (const auto& [name, setting] : kVariables) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            settings.*setting = value;
        }
    }
    return settings;
}

const Deployment& deployment() {
    return settingsInForce();
}

void setDeployment(Deployment settings) {
    settingsInForce() = normalised(std::move(settings));
}

bool isSafeServerUrl(std::string_view url) {
    const auto authority = authorityOf(url);
    return hasScheme(url, "https") ? !authority.empty() : hasScheme(url, "http") && isLoopback(authority);
}

}  // namespace velunar
