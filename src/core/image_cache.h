#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace velunar {

/// Downloaded posters on disk, one file to a URL. Entries never expire.
class ImageCache {
public:
    static bool isImageCached(const std::string& url);

    /// The full path, whether or not the file is there.
    static std::string getImagePath(const std::string& url);
    static std::string getHashedFilename(const std::string& url);

    /// Has a worker write the entry from the next frame on: a JPEG if `ext` is "jpg", else a PNG. The new
    /// entry replaces the old one in one step, and a failure keeps the old one. Once a PNG is written, a
    /// texture that holds the whole picture rebuilds itself from it and lets go of the bytes that it was
    /// decoded from. A JPEG is no exact copy, so such a texture rebuilds instead from `downloaded`, the bytes
    /// that it keeps, which go to a file of their own; without them, or when that file cannot be written, it
    /// keeps them in memory.
    static void saveImage(const std::string& url, engine::Texture* texture, const std::string& ext,
                          std::shared_ptr<const std::string> downloaded = nullptr);
};

}  // namespace velunar
