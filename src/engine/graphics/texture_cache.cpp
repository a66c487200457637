#include "engine/graphics/texture_cache.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {

TextureCache& TextureCache::get() {
    static Immortal<TextureCache> cache;
    return *cache;
}

Texture* TextureCache::load(const std::string& path) {
    if (Texture* known = find(path)) {
        return known;
    }
    std::optional<std::string> bytes = files::read(path);
    Texture* texture = bytes ? add(path, Texture::fromEncoded(std::move(*bytes))) : nullptr;
    if (!texture) {
        const auto report = path.starts_with('/') ? logLine : logWarning;
        report("cannot load the picture %s", path.c_str());
    }
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::add(const std::string& key, RefPtr<Texture> texture) {
    return texture ? textures_.insert_or_assign(key, std::move(texture)).first->second.get() : nullptr;
}

void TextureCache::remove(const std::string& key) {
    textures_.erase(key);
}

}  // namespace engine
