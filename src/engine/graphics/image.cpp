/*
 * Turns PNG and JPEG bytes into pixels or straight into another encoding, and pixels back into
 * files. Both ways of reading first parse the header here and refuse a size outside the limits, so
 * that no decoder allocates for it; only then does the signature choose the decoder. Surfaces from
 * SDL are copied into an `Image`, while for encoding an `Image` lends its pixels to a surface.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <SDL_image.h>

#include "engine/base/allocator.h"
#include "engine/graphics/jpeg_decoder.h"
#include "engine/graphics/picture_encoder.h"
#include "engine/graphics/png_decoder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// A second limit beside `kMaxSide`: a picture 8192 wide may be at most 2048 high.
constexpr std::uint64_t kMaxPixels = std::uint64_t{4096} * 4096;
/// Of the decoder, the encoder and the libraries under them, for a picture that goes from one to the other a
/// row at a time.
constexpr std::uint64_t kRowsReencoded = 16;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Dimensions {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    /// An interlaced PNG or a progressive JPEG, which the decoder reads whole before any row is complete.
    bool isReadWhole = false;
};

/// Bytes beyond the end read as absent.
std::uint64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the higher bits. The
        // bytes 01 2C give 300.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// Walks from segment to segment until a frame header gives the size. Every step moves forward, and
// past the end the bytes read as 0, which ends the loop.
Dimensions jpegDimensions(std::string_view bytes) {
    std::size_t offset = kJpegSignature.size();
    while (bigEndian(bytes, offset, 1) == 0xFF) {
        const std::uint64_t marker = bigEndian(bytes, offset + 1, 1);
        // These three lie within the range of the frame headers but carry no picture size.
        const bool isTable = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
        if (marker >= 0xC0 && marker <= 0xCF && !isTable) {
            // After the two marker bytes come two of length and one of precision, so the height is
            // at 5 and the width at 7.
            return {.width = bigEndian(bytes, offset + 7, 2),
                    .height = bigEndian(bytes, offset + 5, 2),
                    .isReadWhole = (marker & 0x03) == 0x02};  // SOF2, SOF6, SOF10, SOF14
        }
        const bool isPadding = marker == 0xFF;
        const bool standsAlone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (standsAlone) {
            break;  // out of place before the frame header, and a way to hide the real one from us
        }
        // The length counts its own two bytes but not the marker: FF E0 00 10 at offset 2 leads to
        // 2 + 2 + 16 = 20. A padding FF is stepped over alone, as the next byte may begin the
        // marker.
        offset += isPadding ? 1 : 2 + bigEndian(bytes, offset + 2, 2);
    }
    return {};
}

/// What the header claims, read before the decoder allocates anything.
Dimensions declaredDimensions(std::string_view bytes) {
    // IHDR must be the first chunk: 8 bytes of signature and 4 of chunk length put its name at 12,
    // its width at 16, its height at 20 and its interlace method at 28.
    if (bytes.starts_with(kPngSignature) && bytes.find("IHDR") == 12) {
        return {.width = bigEndian(bytes, 16, 4),
                .height = bigEndian(bytes, 20, 4),
                .isReadWhole = bigEndian(bytes, 28, 1) != 0};
    }
    return bytes.starts_with(kJpegSignature) ? jpegDimensions(bytes) : Dimensions{};
}

/// The surface only borrows the pixels.
SurfacePtr surfaceOver(Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                               image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// A stream that appends to `bytes`.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Every seek is answered with the end of the data and moves nothing, which suits a stream that
    // only appends.
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    return stream;
}

}  // namespace

// `offsetOf` reads `width_`, so `width_` must stay declared before `pixels_`.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(offsetOf(0, height)) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const Dimensions declared = declaredDimensions(bytes);
    if (!isSensibleSize(declared.width, declared.height)) {
        return std::nullopt;
    }
    // Bytes with neither signature have declared 0 × 0 and were refused above, so whatever is not
    // a PNG here begins as a JPEG.
    return bytes.starts_with(kPngSignature) ? decodePng(bytes) : decodeJpeg(bytes);
}

std::size_t Image::declaredPixelBytes(std::string_view bytes) {
    const Dimensions declared = declaredDimensions(bytes);
    return isSensibleSize(declared.width, declared.height)
               ? sizeof(Color4B) * declared.width * declared.height
               : 0;
}

std::string Image::reencoded(std::string_view bytes, Format format, bool keepsAlpha) {
    /// Each row goes to the encoder as soon as it is complete.
    struct Reencoding final : PictureRows {
        Reencoding(Format format, bool keepsAlpha) : encoder(format, keepsAlpha) {}

        bool begin(int width, int height, bool needsEveryRow) override {
            // One row is enough, and is used again for each line, unless the decoder needs all of
            // them at once. `row` may be called only after this.
            pixels.emplace(width, needsEveryRow ? height : 1);
            return encoder.begin(width, height);
        }
        // A buffer of height 1 serves every `y`; for a picture of a single row the two cases
        // agree.
        std::span<Color4B> row(int y) override { return pixels->row(pixels->height() == 1 ? 0 : y); }
        bool add(int y) override { return encoder.add(row(y)); }

        PictureEncoder encoder;
        std::optional<Image> pixels;
    };
    if (declaredReencodingBytes(bytes) == 0) {
        return {};
    }
    Reencoding reencoding(format, keepsAlpha);
    const bool isRead =
        bytes.starts_with(kPngSignature) ? decodePng(bytes, reencoding) : decodeJpeg(bytes, reencoding);
    // Rows encoded before a failure are dropped, so a damaged picture never yields a partial file.
    return isRead ? reencoding.encoder.finish() : std::string();
}

std::size_t Image::declaredReencodingBytes(std::string_view bytes) {
    const Dimensions declared = declaredDimensions(bytes);
    if (!isSensibleSize(declared.width, declared.height)) {
        return 0;
    }
    // At 1000 × 1000 this is 64,000 bytes for a picture read by rows and 4,000,000 for one read
    // whole.
    return sizeof(Color4B) * declared.width * (declared.isReadWhole ? declared.height : kRowsReencoded);
}

bool Image::isSensibleSize(std::uint64_t width, std::uint64_t height) {
    // The sides are checked before they are multiplied: a PNG header can claim sides whose product
    // would overflow 64 bits. Negative sides cast to unsigned fail here as well.
    return std::min(width, height) > 0 && std::max(width, height) <= kMaxSide && width * height <= kMaxPixels;
}

std::optional<Image> Image::takeSurface(SDL_Surface* surface) {
    // Ownership is taken first, so every return below frees the surface.
    const SurfacePtr source(surface, SDL_FreeSurface);
    if (!source ||
        !isSensibleSize(static_cast<std::uint64_t>(source->w), static_cast<std::uint64_t>(source->h))) {
        return std::nullopt;
    }
    Image image(source->w, source->h);
    const SurfacePtr target = surfaceOver(image);
    // With blending on, the copy would be mixed with the transparent target: red 255 at alpha 128
    // would arrive as about 128. The pixels must be copied as they are.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(surface, nullptr, target.get(), nullptr) != 0) {
        return std::nullopt;
    }
    return image;
}

std::string Image::encode(Format format) const {
    const SurfacePtr surface = surfaceOver(const_cast<Image&>(*this));  // the encoders only read it
    if (!surface) {
        return {};
    }
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const int status = format == Format::Png ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                                             : IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality);
    // What was written before a failure is not returned.
    return status == 0 ? bytes : std::string();
}

bool Image::save(const std::string& path) const {
    // The case of the extension counts: ".PNG" is refused, before any encoding is done.
    if (!path.ends_with(".png") && !path.ends_with(".jpg")) {
        return false;
    }
    const std::string bytes = encode(path.ends_with(".png") ? Format::Png : Format::Jpeg);
    return !bytes.empty() && files::write(path, bytes);
}

void Image::giveBackMemory() {
    emptyPages(pixels_.data(), pixels_.size() * sizeof(Color4B));
}

void Image::dropAlpha() {
    for (Color4B& pixel : pixels_) {
        pixel.a = 255;
    }
}

}  // namespace engine
