/*
 * Creates textures from encoded bytes, from a source function or from prepared pixels, and keeps
 * with them the `Source` that is called again once their storage is given up. `prepare` does the
 * slow work without touching a texture; `fromPrepared` then turns its result into one.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/workers.h"
#include "engine/graphics/image_scaling.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_pixels.h"
#include "engine/storage/files.h"

// What a texture is made from, and how it makes its pixels again.

namespace engine {
namespace {

/// Rounds up, so that the reduced picture is never drawn enlarged.
int reducedSide(int side, double scale) {
    // The small subtraction absorbs rounding errors: 200.0000000001 gives 200, while 200.2 still
    // gives 201.
    return std::max(1, static_cast<int>(std::ceil(side * scale - 1e-6)));
}

}  // namespace

RefPtr<Texture> Texture::fromEncoded(std::string bytes) {
    std::optional<Image> image = Image::decode(bytes);
    return image ? fromEncoded(std::move(bytes), std::move(*image)) : nullptr;
}

RefPtr<Texture> Texture::fromEncoded(std::string bytes, Image image) {
    // One buffer shared by the source and `encoded_`, so the bytes are not kept twice.
    const auto encoded = std::make_shared<const std::string>(std::move(bytes));
    RefPtr<Texture> texture = create(std::move(image), decoding(encoded));
    if (texture) {
        texture->encoded_ = encoded;
    }
    return texture;
}

RefPtr<Texture> Texture::fromSource(Source source, Rebuild rebuild) {
    std::optional<Image> image = source();
    RefPtr<Texture> texture = image ? create(std::move(*image), std::move(source)) : nullptr;
    if (texture) {
        texture->rebuild_ = rebuild;
    }
    return texture;
}

Texture::Source Texture::decoding(std::shared_ptr<const std::string> bytes) {
    return [bytes = std::move(bytes)] { return Image::decode(*bytes); };
}

Texture::Source Texture::readingFile(std::string path) {
    return [path = std::move(path)]() -> std::optional<Image> {
        const std::optional<std::string> bytes = files::read(path);
        return bytes ? Image::decode(*bytes) : std::nullopt;
    };
}

Texture::Prepared Texture::prepare(Image image, Size most, std::size_t encodedBytes) {
    const Size size{image.width(), image.height()};
    // The tighter side decides, and 1.0 keeps small pictures from growing: 4000 × 3000 within 1000
    // × 1000 gives 0.25, so 1000 × 750.
    const double scale = std::min(
        {1.0, static_cast<double>(most.width) / size.width, static_cast<double>(most.height) / size.height});
    if (scale < 1) {
        image = scaledDown(image, reducedSide(image.width(), scale), reducedSide(image.height(), scale));
    }
    std::shared_ptr<const std::string> copy;
    // A reduced picture gets its own copy, so that rebuilding decodes just that size; one of full
    // size gets it only if its encoded bytes outweigh its pixels. If encoding yields nothing, the
    // caller's source stays in use.
    if (scale < 1 || encodedBytes > image.pixels().size_bytes()) {
        if (std::string bytes = image.encode(Image::Format::Png); !bytes.empty()) {
            copy = std::make_shared<const std::string>(std::move(bytes));
        }
    }
    // After the copy is encoded, because a rebuild premultiplies what it decodes: a copy of
    // premultiplied pixels would come out too dark.
    const Coverage coverage = coverageOf(image);
    premultiply(image, coverage);
    return {.pixels = std::move(image), .coverage = coverage, .size = size, .copy = std::move(copy)};
}

RefPtr<Texture> Texture::fromPrepared(Prepared prepared, Source source,
                                      std::shared_ptr<const std::string> encoded) {
    const Image& pixels = prepared.pixels;
    if (!fitsDevice(pixels.width(), pixels.height())) {
        return nullptr;
    }
    // Built with the whole size, while the pixel size set below may be smaller, such as 4000 ×
    // 3000 against 1000 × 750.
    RefPtr<Texture> texture =
        makeRef<Texture>(truncateToInt(prepared.size.width), truncateToInt(prepared.size.height));
    texture->pixelWidth_ = pixels.width();
    texture->pixelHeight_ = pixels.height();
    texture->coverage_ = prepared.coverage;
    // The copy replaces both the source and the encoded bytes passed in, so the two keep
    // describing the same picture.
    if (prepared.copy) {
        source = decoding(prepared.copy);
        encoded = std::move(prepared.copy);
    }
    texture->source_ = std::move(source);
    texture->encoded_ = std::move(encoded);
    texture->placeArrived(std::move(prepared.pixels));
    return texture;
}

void Texture::rebuildFrom(Source source) {
    // Goes first, since the old source may share the encoded bytes: once it is gone, the reference
    // moved to the worker can be the last.
    source_ = std::move(source);
    // Tens of megabytes take a frame's time to give back, so a worker lets go of them.
    if (std::shared_ptr<const std::string> bytes = std::move(encoded_);
        bytes && bytes->size() > kLargePixelBytes) {
        Workers::run([bytes = std::move(bytes)] {});
    }
}

}  // namespace engine
