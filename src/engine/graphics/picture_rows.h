#pragma once

#include <optional>
#include <span>

#include "engine/graphics/image.h"

namespace engine {

/// Where a decoder puts the rows of a picture, from the top, each of its width in RGBA.
class PictureRows {
public:
    virtual ~PictureRows() = default;

    /// Once, before any row; false refuses the picture. A decoder that reads every row several times, as it
    /// does those of an interlaced PNG, `needsEveryRow` at once: each stays where it is until the end.
    virtual bool begin(int width, int height, bool needsEveryRow) = 0;

    /// Where row `y` goes.
    virtual std::span<Color4B> row(int y) = 0;

    /// Row `y` is complete; false stops the decode.
    virtual bool add(int y) = 0;
};

/// Rows that make up a whole image.
struct ImageRows final : PictureRows {
    bool begin(int width, int height, bool /*needsEveryRow*/) override {
        image.emplace(width, height);
        return true;
    }
    std::span<Color4B> row(int y) override { return image->row(y); }
    bool add(int /*y*/) override { return true; }

    std::optional<Image> image;
};

}  // namespace engine
