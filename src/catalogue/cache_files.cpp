#include "catalogue/cache_files.h"

#include "engine/storage/files.h"

namespace velunar {

using namespace engine;

namespace {

bool isKeptAsItIs(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

/// The form of a URL's query, which cannot fail the way a library call for a huge text would, and so can
/// never hand the slug back with its separators.
std::string percentEncoded(const std::string& text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        if (isKeptAsItIs(byte)) {
            encoded += byte;
        } else {
            const auto value = static_cast<unsigned char>(byte);
            encoded += {'%', kDigits[value >> 4], kDigits[value & 0xF]};
        }
    }
    return encoded;
}

}  // namespace

std::string previewsCachePath() {
    return files::writableDirectory() + "previews_cache";
}

std::string episodeCachePath(int postId) {
    return files::writableDirectory() + "episode_info_cache_" + std::to_string(postId);
}

std::string fullInfoCachePath(const std::string& slug) {
    // Behind the prefix, ".." is only a step upwards when a separator stands before it. An encoded name
    // always holds a '%', and a name that is kept as it is never does, so two slugs never share a file,
    // while the files of ordinary slugs keep the names that they have always had.
    const bool needsEncoding = slug.find_first_of("/\\%") != slug.npos;
    return files::writableDirectory() + "full_info_cache_" + (needsEncoding ? percentEncoded(slug) : slug);
}

std::string readCache(const std::string& path) {
    return files::read(path).value_or("");
}

}  // namespace velunar
