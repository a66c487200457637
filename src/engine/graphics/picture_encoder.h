#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/image.h"

namespace engine {

inline constexpr int kJpegQuality = 90;

/// Writes a picture row by row from the top, as a PNG or a JPEG, so that no more than a row of its pixels
/// need be in memory at once. A step that fails makes every later one fail. Any thread.
class PictureEncoder {
public:
    /// A JPEG is always without its alpha, a PNG only if not `keepsAlpha`.
    PictureEncoder(Image::Format format, bool keepsAlpha);
    PictureEncoder(const PictureEncoder&) = delete;
    PictureEncoder& operator=(const PictureEncoder&) = delete;
    ~PictureEncoder();

    bool begin(int width, int height);
    bool add(std::span<const Color4B> row);

    /// What was written; empty if a step failed or a row is missing.
    std::string finish();

private:
    struct Writing;
    std::unique_ptr<Writing> writing_;
};

}  // namespace engine
