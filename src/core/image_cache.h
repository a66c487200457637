#pragma once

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

    /// Drops the old entry at once and has a worker write the new one from the next frame on: a JPEG if
    /// `ext` is "jpg", else a PNG. A failure leaves no entry. Once the entry is written, the texture rebuilds
    /// itself from it and lets go of the bytes that it was decoded from.
    static void saveImage(const std::string& url, engine::Texture* texture, const std::string& ext);
};

}  // namespace velunar
