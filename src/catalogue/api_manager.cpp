#include "catalogue/api_manager.h"

#include <algorithm>

#include "catalogue/cache_files.h"
#include "catalogue/filter_settings.h"
#include "catalogue/requests.h"
#include "core/deployment.h"
#include "core/json.h"
#include "core/user_manager.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace velunar {

using namespace engine;

namespace {

constexpr const char* kStaticPrefixKey = "static_url_prefix";

/// The prefix that was kept from an earlier run, unless it could send pictures anywhere but a safe server.
/// Such a setting stays in the file until the server names a good one.
std::string storedStaticPrefix() {
    const std::string& fallback = deployment().staticUrl;
    std::string prefix = Settings::getInstance()->getString(kStaticPrefixKey, fallback);
    if (isSafeServerUrl(prefix)) {
        return prefix;
    }
    logLine("the settings hold a static-content address that is not safe, so pictures come from %s",
            fallback.c_str());
    return fallback;
}

}  // namespace

VelunarApiManager* VelunarApiManager::getInstance() {
    static Immortal<VelunarApiManager> instance;
    return instance.get();
}

VelunarApiManager::VelunarApiManager() {
    initManager();
    // The catalogue, cached and in memory, holds the user's likes and watched marks, which the next one
    // must not see.
    ZudedeVuvorodAPIManager::getInstance()->addSignOutListener([this] {
        resetPreviewsCache();
        forgetPersonalMarks();
    });
}

void VelunarApiManager::initManager() {
    static_url_prefix = storedStaticPrefix();
    current_filter = loadFilter();
}

std::string VelunarApiManager::get_static_url_prefix() {
    return getInstance()->static_url_prefix;
}

void VelunarApiManager::requestServerInfo() {
    sendGet(Query::api("api/server.php").addStats(), kCatalogueRequest, [](const HttpResponse& response) {
        const JsonDocument reply(acceptedBody(response));
        const JsonView prefix = reply["static-url-prefix"];
        if (!prefix.isString()) {
            return;
        }
        // The server's text is not repeated in the log, where it could pass for lines of ours.
        if (!isSafeServerUrl(prefix.asString())) {
            logLine("server.php names a static-content address that is not safe, so pictures stay at %s",
                    static_url_prefix.c_str());
            return;
        }
        static_url_prefix = prefix.asString();
        Settings::getInstance()->setString(kStaticPrefixKey, static_url_prefix);
        Settings::getInstance()->flush();
    });
}

void VelunarApiManager::saveData(const std::string& data, const std::string& path) {
    files::write(path, data);
}

void VelunarApiManager::resetPreviewsCache() {
    saveData("", previewsCachePath());
}

PreviewInfo* VelunarApiManager::findPreview(int movieId) {
    const auto found = std::ranges::find(previews, movieId, &PreviewInfo::movie_id);
    return found == previews.end() ? nullptr : &*found;
}

PreviewInfo VelunarApiManager::getPreviewInfo(int movieId) const {
    const auto found = std::ranges::find(previews, movieId, &PreviewInfo::movie_id);
    return found == previews.end() ? PreviewInfo() : *found;
}

void VelunarApiManager::setCurrentPreviewInfo(const PreviewInfo& info) {
    const PreviewInfo* listed = findPreview(info.movie_id);
    PreviewInfo chosen = listed != nullptr ? *listed : info;
    chosen.in_history = info.in_history;
    chosen.season = info.season;
    chosen.episode = info.episode;
    current_preview = std::move(chosen);
}

}  // namespace velunar
