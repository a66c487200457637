#pragma once

#include <string>

namespace velunar {

/// The full paths of the files that hold replies as they were received. They never expire.
std::string previewsCachePath();
std::string episodeCachePath(int postId);
/// Inside the writable directory, whatever the slug.
std::string fullInfoCachePath(const std::string& slug);

/// Empty if the file is missing or cannot be read.
std::string readCache(const std::string& path);

}  // namespace velunar
