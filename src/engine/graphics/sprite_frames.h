#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/graphics/texture.h"

namespace engine {

/// A part of a texture. `rect` is in pixels, and its y counts rows from the texture's first.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;
};

/// The named frames of every sprite sheet loaded so far.
///
/// A sheet is a property list with "picture", a path relative to the sheet, and "frames", which maps each
/// name to "x y width height".
class SpriteFrames {
public:
    static SpriteFrames& get();

    /// Reads a sheet once. False, with a warning, if it or its picture is missing or corrupt.
    bool addSheet(const std::string& path);

    /// Null, with a warning, for a name that no sheet has.
    const SpriteFrame* find(const std::string& name) const;

private:
    bool readSheet(const std::string& path);

    std::unordered_set<std::string> sheets_;
    std::unordered_map<std::string, SpriteFrame> frames_;
};

}  // namespace engine
