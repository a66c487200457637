/*
 * Turns property-list sprite sheets into a table of named frames, each a rectangle on a texture
 * got from the texture cache. A sheet must be added before its frames can be found. All sheets
 * share one namespace, so a later frame replaces an earlier one of the same name.
 */
#include "engine/graphics/sprite_frames.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// A property list holds each key and its value as neighbouring siblings. A missing name gives a
// null node, which reads as having no children and no text.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    return dictionary.find_child([name](pugi::xml_node key) { return key.child_value() == name; })
        .next_sibling();
}

std::optional<Rect> parseRect(const char* text) {
    Rect rect;
    std::istringstream numbers(text);
    numbers >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height;
    return numbers ? std::optional(rect) : std::nullopt;
}

}  // namespace

SpriteFrames& SpriteFrames::get() {
    static Immortal<SpriteFrames> frames;
    return *frames;
}

bool SpriteFrames::addSheet(const std::string& path) {
    if (!sheets_.contains(path) && !readSheet(path)) {
        logWarning("cannot load the sprite sheet %s", path.c_str());
        return false;
    }
    // Noted only on success, so a sheet that failed is read again at the next call.
    sheets_.insert(path);
    return true;
}

const SpriteFrame* SpriteFrames::find(const std::string& name) const {
    const auto entry = frames_.find(name);
    if (entry == frames_.end()) {
        logWarning("no sprite frame is named %s", name.c_str());
        return nullptr;
    }
    return &entry->second;
}

bool SpriteFrames::readSheet(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_string(files::read(path).value_or("").c_str())) {
        return false;
    }
    const pugi::xml_node sheet = document.child("plist").child("dict");
    // "ui/icons.plist" gives "ui/"; without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    Texture* texture = TextureCache::get().load(folder + valueOf(sheet, "picture").child_value());
    if (!texture) {
        return false;
    }
    for (const pugi::xml_node key : valueOf(sheet, "frames").children("key")) {
        const std::optional<Rect> rect = parseRect(key.next_sibling().child_value());
        if (!rect) {
            return false;
        }
        // The frame's own reference keeps the texture alive even after the cache lets go of it.
        frames_.insert_or_assign(key.child_value(), SpriteFrame{texture, *rect});
    }
    return true;
}

}  // namespace engine
