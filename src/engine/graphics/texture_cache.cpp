/*
 * Keeps textures by key and hands out plain pointers, while the cache holds a reference of its
 * own. A map finds the entries and a list orders the keys from least to most recently used; each
 * entry stores its place in that list, so both must change together. Lookups and additions move a
 * key to the end, and trimming drops unused textures from the front.
 */
#include "engine/graphics/texture_cache.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/graphics/picture_loading.h"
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
    Texture* texture = add(path, Texture::fromSource(Texture::readingFile(path)));
    if (!texture) {
        const auto report = path.starts_with('/') ? logLine : logWarning;
        report("cannot load the picture %s", path.c_str());
    }
    return texture;
}

// Doesn't look for a cached texture first: a successful load replaces the one under `path`, while
// a failed one leaves it and passes null to `onLoaded`.
void TextureCache::loadInBackground(const std::string& path, Size most,
                                    std::function<void(Texture*)> onLoaded) {
    // A plain worker reads the file, which holds no pixels yet, so that the decode takes its turn by what
    // the header says it holds.
    const auto bytes = std::make_shared<std::optional<std::string>>();
    // The shared optional carries the bytes from the first function to the second; it stays empty
    // if the read fails.
    Workers::run([bytes, path] { *bytes = files::read(path); },
                 [this, bytes, path, most, onLoaded = std::move(onLoaded)]() mutable {
                     if (!*bytes) {
                         onLoaded(nullptr);
                         return;
                     }
                     decodePicture(
                         std::move(**bytes), most,
                         [this, path, onLoaded = std::move(onLoaded)](DecodedPicture picture) {
                             // From the file that it was read from, rather than from a copy
                             // of it in memory; a reduced one keeps its own small copy.
                             if (picture.texture && picture.texture->keptBytes() == picture.bytes->size()) {
                                 picture.texture->rebuildFrom(Texture::readingFile(path));
                             }
                             onLoaded(add(path, std::move(picture.texture)));
                         });
                 });
}

Texture* TextureCache::find(const std::string& key) {
    const auto entry = textures_.find(key);
    if (entry == textures_.end()) {
        return nullptr;
    }
    // Splicing moves the node without invalidating the iterator that the entry stores.
    byLastUse_.splice(byLastUse_.end(), byLastUse_, entry->second.place);
    return entry->second.texture.get();
}

Texture* TextureCache::add(const std::string& key, RefPtr<Texture> texture) {
    if (!texture) {
        return nullptr;
    }
    // Takes the old key out of the list too; overwriting the map entry alone would leave a stray
    // node there.
    remove(key);
    isTrimmed_ = false;
    const auto place = byLastUse_.insert(byLastUse_.end(), key);
    return textures_.insert_or_assign(key, Entry{std::move(texture), place}).first->second.texture.get();
}

void TextureCache::remove(const std::string& key) {
    if (const auto entry = textures_.find(key); entry != textures_.end()) {
        byLastUse_.erase(entry->second.place);
        textures_.erase(entry);
    }
}

void TextureCache::trim() {
    // After one pass, further calls return at once until `add` clears the flag.
    if (std::exchange(isTrimmed_, true)) {
        return;
    }
    // A count of one is the cache's own reference, so nobody else holds the texture.
    const auto isSpare = [](const Texture& texture) { return texture.referenceCount() == 1; };
    std::size_t spareEntries = 0;
    std::size_t spareBytes = 0;
    for (const auto& [key, entry] : textures_) {
        if (isSpare(*entry.texture)) {
            ++spareEntries;
            spareBytes += entry.texture->keptBytes();
        }
    }
    // Goes from the oldest on, skipping textures in use, until both limits hold. With two spare
    // entries too many and the bytes within their limit, the two oldest spares go.
    for (auto next = byLastUse_.begin();
         next != byLastUse_.end() && (spareEntries > kSpareEntries || spareBytes > kSpareBytes);) {
        // Steps on before `remove` erases this list node, which would invalidate the iterator.
        const auto entry = textures_.find(*next++);
        if (const Texture& texture = *entry->second.texture; isSpare(texture)) {
            --spareEntries;
            spareBytes -= texture.keptBytes();
            remove(entry->first);
        }
    }
}

}  // namespace engine
