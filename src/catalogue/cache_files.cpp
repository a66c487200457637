#include "catalogue/cache_files.h"

#include "core/utils.h"
#include "engine/storage/files.h"

namespace velunar {

using namespace engine;

std::string previewsCachePath() {
    return files::writableDirectory() + "previews_cache";
}

std::string episodeCachePath(int postId) {
    return files::writableDirectory() + "episode_info_cache_" + std::to_string(postId);
}

std::string fullInfoCachePath(const std::string& slug) {
    // Behind the prefix, ".." is only a step upwards when a separator stands before it.
    const bool hasSeparator = slug.find_first_of("/\\") != slug.npos;
    return files::writableDirectory() + "full_info_cache_" +
           (hasSeparator ? Utils::getURLEncoded(slug) : slug);
}

std::string readCache(const std::string& path) {
    return files::read(path).value_or("");
}

}  // namespace velunar
