/*
 * Works on pictures in main memory on their way into a texture: judges their alpha, premultiplies
 * them, remakes them from a source and frees them. Coverage is found first, because `premultiply`
 * skips a picture that it is told is opaque.
 */
#include "engine/graphics/texture_pixels.h"

#include <algorithm>
#include <utility>

#include "engine/base/workers.h"
#include "engine/graphics/image_scaling.h"

namespace engine {

bool fitsDevice(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= Texture::longestSide();
}

Texture::Coverage coverageOf(const Image& image) {
    std::uint8_t allAlpha = 255;
    std::uint8_t anyAlpha = 0;
    // The AND stays 255 only if every alpha is 255, the OR stays 0 only if every alpha is 0:
    // alphas 255 and 128 give 128 and 255, so Mixed.
    for (const Color4B pixel : image.pixels()) {
        allAlpha &= pixel.a;
        anyAlpha |= pixel.a;
    }
    if (allAlpha == 255) {
        return Texture::Coverage::Opaque;
    }
    return anyAlpha == 0 ? Texture::Coverage::Blank : Texture::Coverage::Mixed;
}

void premultiply(Image& image, Texture::Coverage coverage) {
    if (coverage != Texture::Coverage::Opaque) {
        for (Color4B& pixel : image.pixels()) {
            pixel = pixel.premultiplied();
        }
    }
}

Image rebuiltPixels(const Texture::Source& source, Size whole, Size pixels) {
    const int width = truncateToInt(pixels.width);
    const int height = truncateToInt(pixels.height);
    std::optional<Image> image = source ? source() : std::nullopt;
    // Comes before the check against `whole`, since a source that decodes a reduced copy never
    // gives the whole size.
    if (image && image->width() == width && image->height() == height) {
        return std::move(*image);
    }
    if (!image || Size(image->width(), image->height()) != whole) {
        return {width, height};
    }
    return scaledDown(*image, width, height);
}

void letGoOf(Image image) {
    if (image.pixels().size_bytes() > kLargePixelBytes) {
        Workers::run([image = std::move(image)]() mutable { image.giveBackMemory(); });
    }
}

}  // namespace engine
