#pragma once

#include <string>

namespace velunar {

/// Fetches pictures ahead of their use.
class ResourceManager {
public:
    static ResourceManager* getInstance();

    /// The package's pictures are loaded on first use.
    void loadLocalTextures() {}

    /// Puts the picture into the engine's texture cache under `url`, unless it is there.
    void loadTextureFromURL(const std::string& url);
};

}  // namespace velunar
