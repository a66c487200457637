#pragma once

#include <optional>
#include <string>

namespace engine {

/// Something that may be played. Addresses come from servers, so these are the only two ways to make one.
class MediaSource {
public:
    /// Nothing unless it is http or https.
    static std::optional<MediaSource> fromUrl(const std::string& url);

    /// Nothing unless it is a file among the assets or in the writable directory, links resolved.
    static std::optional<MediaSource> fromFile(const std::string& path);

    /// A URL or an absolute path.
    const std::string& location() const { return location_; }
    bool isFile() const { return location_.starts_with('/'); }

private:
    explicit MediaSource(std::string location) : location_(std::move(location)) {}

    std::string location_;
};

}  // namespace engine
