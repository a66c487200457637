/*
 * Makes a source from an address or a path once it has passed the checks; a refusal is an empty
 * result, logged unless the input was empty.
 */
#include "engine/media/media_source.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool liesUnder(const fs::path& file, const std::string& directory) {
    std::error_code error;
    const fs::path root = fs::canonical(directory, error);
    // Joining an empty name ends the root with a slash, so that /data does not take in
    // /database/a.mp4.
    return !error && file.native().starts_with((root / "").native());
}

}  // namespace

std::optional<MediaSource> MediaSource::fromUrl(const std::string& url) {
    if (isWebUrl(url)) {
        return MediaSource(encodeLooseUrl(url));
    }
    if (!url.empty()) {
        logLine("media: refused an address that is neither http nor https");
    }
    return std::nullopt;
}

std::optional<MediaSource> MediaSource::fromFile(const std::string& path) {
    std::error_code error;
    // Links and dots are resolved before the prefixes are compared; a missing file sets `error`.
    const fs::path file = fs::canonical(files::fullPath(path), error);
    if (!error && files::exists(file) &&
        (liesUnder(file, files::assetDirectory()) || liesUnder(file, files::writableDirectory()))) {
        return MediaSource(file);
    }
    if (!path.empty()) {
        logLine("media: refused a file that is missing or not the application's own");
    }
    return std::nullopt;
}

}  // namespace engine
