#include "engine/graphics/png_decoder.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace engine {
namespace {

/// Everything that a decode fills in. libpng leaves a failed step by a long jump, which would skip the
/// destructors of whatever that step had made, so the step makes nothing and keeps it all here.
struct Decoding {
    /// What is still to be read.
    std::string_view rest;
    PictureRows& rows;
    std::vector<png_bytep> everyRow;
};

/// A memory stream that answers a read past its end with stale bytes lets libpng run for ever in a
/// chunk that claims to be longer than the file, so this one fails instead.
void readBytes(png_structp png, png_bytep data, std::size_t length) {
    std::string_view& rest = static_cast<Decoding*>(png_get_io_ptr(png))->rest;
    if (length > rest.size()) {
        png_error(png, "the file ends early");
    }
    std::memcpy(data, rest.data(), length);
    rest.remove_prefix(length);
}

/// The caller says why a picture is not shown; libpng's messages would go to stderr.
[[noreturn]] void fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// False when the file is no picture that we would show.
bool read(png_structp png, png_infop info, Decoding& decoding) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_read_fn(png, &decoding, readBytes);
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    // Text, colour profiles and the like are of no use to us, and some of them would inflate to megabytes.
    // They are still read through, with their CRCs, to reach the chunks after them.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!Image::isSensibleSize(width, height)) {
        return false;
    }
    png_set_expand(png);    // palettes, grey of fewer than 8 bits, and tRNS become samples with alpha
    png_set_strip_16(png);  // the high byte, as pictures have always been read here
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * sizeof(Color4B)) {
        return false;
    }

    const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    PictureRows& rows = decoding.rows;
    if (!rows.begin(static_cast<int>(width), static_cast<int>(height), isInterlaced)) {
        return false;
    }
    const auto rowAt = [&rows](png_uint_32 y) {
        return reinterpret_cast<png_bytep>(rows.row(static_cast<int>(y)).data());
    };
    if (isInterlaced) {
        decoding.everyRow.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) {
            decoding.everyRow[y] = rowAt(y);
        }
        png_read_image(png, decoding.everyRow.data());
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        if (!isInterlaced) {
            png_read_row(png, rowAt(y), nullptr);
        }
        if (!rows.add(static_cast<int>(y))) {
            return false;
        }
    }
    png_read_end(png, nullptr);  // through to IEND, so that a file cut short is found out
    return true;
}

}  // namespace

bool decodePng(std::string_view bytes, PictureRows& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Decoding decoding{.rest = bytes, .rows = rows};
    const bool isRead = info && read(png, info, decoding);
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead;
}

std::optional<Image> decodePng(std::string_view bytes) {
    ImageRows image;
    return decodePng(bytes, image) ? std::move(image.image) : std::nullopt;
}

}  // namespace engine
