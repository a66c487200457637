#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace engine {

/// Textures by file path or by any other key, such as a URL. The textures' own budget keeps their pixels in
/// bounds; the cache bounds what its spare entries keep besides, those that nobody else holds: beyond
/// `kSpareEntries` of them, or `kSpareBytes` of encoded pictures, it lets go of the least recently asked
/// for. Whoever asks for one of those again reads its file, or downloads it, once more.
class TextureCache {
public:
    static constexpr std::size_t kSpareEntries = 1024;
    static constexpr std::size_t kSpareBytes = std::size_t{32} << 20;

    static TextureCache& get();

    /// The picture in a file, read on first use. Null, with a line in the log, if it is missing or corrupt;
    /// for an asset that line is a warning. The texture reads the file again to rebuild itself.
    Texture* load(const std::string& path);

    /// The same for a picture from outside, such as one that was downloaded and stored: a worker reads and
    /// decodes it, for at most `most` pixels (see `loadPicture`), and `onLoaded` follows on the UI thread
    /// with the texture, which the cache keeps under `path`. Null, and no line in the log, if the file is
    /// missing or no picture.
    void loadInBackground(const std::string& path, Size most, std::function<void(Texture*)> onLoaded);

    Texture* find(const std::string& key);

    /// Replaces what was under `key` and returns `texture`. Null is not stored.
    Texture* add(const std::string& key, RefPtr<Texture> texture);

    void remove(const std::string& key);

    /// Lets go of spare entries beyond the limits. The stage calls it before each frame, when nobody can be
    /// left with a pointer from the cache that it has not taken hold of.
    void trim();

private:
    struct Entry {
        RefPtr<Texture> texture;
        std::list<std::string>::iterator place;  // in `byLastUse`
    };

    std::unordered_map<std::string, Entry> textures_;
    std::list<std::string> byLastUse_;  // keys, least recently asked for first
    bool isTrimmed_ = true;
};

}  // namespace engine
