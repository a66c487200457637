#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace engine {

/// Textures by file path or by any other key, such as a URL. Entries stay for the run; the textures'
/// own budget keeps their pixels in bounds.
class TextureCache {
public:
    static TextureCache& get();

    /// The picture in a file, read on first use. Null, with a line in the log, if it is missing or corrupt;
    /// for an asset that line is a warning.
    Texture* load(const std::string& path);

    Texture* find(const std::string& key) const;

    /// Replaces what was under `key` and returns `texture`. Null is not stored.
    Texture* add(const std::string& key, RefPtr<Texture> texture);

    void remove(const std::string& key);

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
