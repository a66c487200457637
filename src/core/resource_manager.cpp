/*
 * Loads pictures from the network into the texture cache, with the URL as the key.
 * `loadTextureFromURL` asks the cache first and sends a request only for a URL it lacks;
 * `cacheTexture` then has the body decoded and adds the texture. Failures are only logged, so a
 * caller has to look in the cache to learn the outcome.
 */
#include "core/resource_manager.h"

#include "core/api_request.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/graphics/picture_loading.h"
#include "engine/graphics/texture_cache.h"

namespace velunar {
using namespace engine;
namespace {

constexpr RequestPolicy kPolicy{.timeoutSeconds = 15, .dispatch = Dispatch::Immediate};

void cacheTexture(HttpResponse& response) {
    const std::string& url = response.request.url;
    if (!response.succeeded()) {
        logLine("texture %s not downloaded!", url.c_str());
        return;
    }
    // The body is moved out, so `response` has none afterwards; the URL is copied into the
    // callback, which therefore does not depend on the response.
    decodePicture(std::move(response.body), [url](DecodedPicture picture) {
        if (!TextureCache::get().add(url, std::move(picture.texture))) {
            logLine("texture %s is corrupted", url.c_str());
        }
    });
}

}  // namespace

ResourceManager* ResourceManager::getInstance() {
    static Immortal<ResourceManager> instance;
    return instance.get();
}

void ResourceManager::loadTextureFromURL(const std::string& url) {
    if (!TextureCache::get().find(url)) {
        sendRequest({.url = url, .isBulk = true, .callback = cacheTexture}, kPolicy);
    }
}

}  // namespace velunar
