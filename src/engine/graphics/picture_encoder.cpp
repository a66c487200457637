/*
 * Turns rows of RGBA pixels into PNG or JPEG bytes in memory, through libpng or libjpeg. `begin`
 * sets up the library for the format, each `add` passes one row on, and `finish` closes the stream
 * and moves the bytes out. That order is required, with exactly `height` rows between the two
 * ends. Everything lives in `Writing`, whose address the libraries' callbacks get so that they can
 * append to `bytes`. An error inside a library jumps back into the step that is running, which
 * then returns false.
 */
#include "engine/graphics/picture_encoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

constexpr std::size_t kJpegBufferBytes = std::size_t{64} << 10;

/// libpng and libjpeg leave a failed step by a long jump, which would skip the destructors of whatever
/// that step had made, so the steps make nothing and keep it all in `Writing`.
struct JpegErrors {
    jpeg_error_mgr manager;  // first, as libjpeg knows only this part
    std::jmp_buf jump;
};

// libpng requires that its error handler never returns, so this jumps to the `setjmp` of the
// current step.
[[noreturn]] void failPng(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// `info->err` points at `manager`, which is the first member, so the same address is that of the
// whole `JpegErrors` and leads to `jump`.
[[noreturn]] void failJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void ignoreJpegMessage(j_common_ptr /*info*/) {}

}  // namespace

struct PictureEncoder::Writing {
    Image::Format format;
    bool keepsAlpha = false;
    bool isFailed = false;
    int width = 0;
    int height = 0;
    int rows = 0;
    std::string bytes;
    std::vector<png_byte> line;  // a row as it is written
    png_structp png = nullptr;
    png_infop pngInfo = nullptr;
    jpeg_compress_struct jpeg{};
    JpegErrors jpegErrors{};
    jpeg_destination_mgr jpegDestination{};
    std::vector<JOCTET> jpegBuffer;
    bool isJpegCreated = false;

    bool beginPng();
    bool addPng(std::span<const Color4B> row);
    bool endPng();
    bool beginJpeg();
    bool addJpeg(std::span<const Color4B> row);
    bool endJpeg();
};

bool PictureEncoder::Writing::beginPng() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    pngInfo = png ? png_create_info_struct(png) : nullptr;
    if (!pngInfo) {
        return false;
    }
    // Each step sets its own jump target, since a jump into a function that has already returned
    // is undefined.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp self, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(self))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        [](png_structp /*self*/) {});
    png_set_IHDR(png, pngInfo, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 keepsAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, pngInfo);
    return true;
}

bool PictureEncoder::Writing::addPng(std::span<const Color4B> row) {
    const std::size_t channels = keepsAlpha ? 4 : 3;
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::uint8_t samples[] = {row[x].r, row[x].g, row[x].b, row[x].a};
        // Without alpha the fourth sample is left out and the pixels close up: pixel 2 fills bytes
        // 6 to 8 as RGB, but 8 to 11 as RGBA.
        std::copy_n(samples, channels, line.begin() + static_cast<std::ptrdiff_t>(channels * x));
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_write_row(png, line.data());
    return true;
}

bool PictureEncoder::Writing::endPng() {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_write_end(png, nullptr);
    return true;
}

bool PictureEncoder::Writing::beginJpeg() {
    jpeg.err = jpeg_std_error(&jpegErrors.manager);
    jpegErrors.manager.error_exit = failJpeg;
    jpegErrors.manager.output_message = ignoreJpegMessage;
    // Set before the compressor is created, because creating it can already fail through
    // `error_exit`.
    if (setjmp(jpegErrors.jump) != 0) {
        return false;
    }
    // Clears most of the struct, so `client_data`, `dest` and the picture's fields can only be set
    // after it.
    jpeg_create_compress(&jpeg);
    isJpegCreated = true;
    jpegBuffer.resize(kJpegBufferBytes);
    jpegDestination.init_destination = [](j_compress_ptr info) {
        auto& self = *static_cast<Writing*>(info->client_data);
        info->dest->next_output_byte = self.jpegBuffer.data();
        info->dest->free_in_buffer = self.jpegBuffer.size();
    };
    // Called when the buffer is full. The whole buffer counts, whatever `free_in_buffer` says at
    // that moment, as libjpeg's contract has it. Returning FALSE would suspend the encoder instead
    // of letting it go on.
    jpegDestination.empty_output_buffer = [](j_compress_ptr info) -> boolean {
        auto& self = *static_cast<Writing*>(info->client_data);
        self.bytes.append(reinterpret_cast<const char*>(self.jpegBuffer.data()), self.jpegBuffer.size());
        info->dest->next_output_byte = self.jpegBuffer.data();
        info->dest->free_in_buffer = self.jpegBuffer.size();
        return TRUE;
    };
    jpegDestination.term_destination = [](j_compress_ptr info) {
        auto& self = *static_cast<Writing*>(info->client_data);
        // The last buffer is usually only partly filled: with 65000 of its 65536 bytes still free,
        // 536 are appended.
        self.bytes.append(reinterpret_cast<const char*>(self.jpegBuffer.data()),
                          self.jpegBuffer.size() - info->dest->free_in_buffer);
    };
    jpeg.client_data = this;
    jpeg.dest = &jpegDestination;
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;  // whose alpha the encoder leaves out
    // The defaults depend on `in_color_space`, so that comes first, and they reset the quality, so
    // that comes after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    return true;
}

bool PictureEncoder::Writing::addJpeg(std::span<const Color4B> row) {
    if (setjmp(jpegErrors.jump) != 0) {
        return false;
    }
    // The encoder only reads the row.
    auto* samples = reinterpret_cast<JSAMPROW>(const_cast<Color4B*>(row.data()));
    return jpeg_write_scanlines(&jpeg, &samples, 1) == 1;
}

bool PictureEncoder::Writing::endJpeg() {
    if (setjmp(jpegErrors.jump) != 0) {
        return false;
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

PictureEncoder::PictureEncoder(Image::Format format, bool keepsAlpha)
    : writing_(std::make_unique<Writing>()) {
    writing_->format = format;
    // Stays false for a JPEG whatever the caller asks.
    writing_->keepsAlpha = keepsAlpha && format == Image::Format::Png;
}

PictureEncoder::~PictureEncoder() {
    if (writing_->png) {
        png_destroy_write_struct(&writing_->png, &writing_->pngInfo);
    }
    // `jpeg` is a plain member with no null state, so the flag tells whether there is anything to
    // destroy. This also covers a picture that failed or was never finished.
    if (writing_->isJpegCreated) {
        jpeg_destroy_compress(&writing_->jpeg);
    }
}

bool PictureEncoder::begin(int width, int height) {
    Writing& writing = *writing_;
    writing.width = width;
    writing.height = height;
    // Room for four channels, which is enough for either PNG layout.
    writing.line.resize(std::size_t{4} * static_cast<std::size_t>(width));
    const bool isBegun = writing.format == Image::Format::Png ? writing.beginPng() : writing.beginJpeg();
    writing.isFailed = writing.isFailed || !isBegun;
    return !writing.isFailed;
}

bool PictureEncoder::add(std::span<const Color4B> row) {
    Writing& writing = *writing_;
    // A longer row would overflow `line`, and a shorter one would make libjpeg read past its end.
    // One row too many also spoils the picture: with a height of 2, the third `add` fails and
    // `finish` then gives nothing.
    if (writing.isFailed || std::ssize(row) != writing.width || writing.rows == writing.height) {
        writing.isFailed = true;
        return false;
    }
    const bool isAdded = writing.format == Image::Format::Png ? writing.addPng(row) : writing.addJpeg(row);
    writing.isFailed = !isAdded;
    ++writing.rows;
    return isAdded;
}

std::string PictureEncoder::finish() {
    Writing& writing = *writing_;
    // The end step runs only after every row has been added without a failure, since the libraries
    // treat ending early as an error.
    if (writing.isFailed || writing.rows != writing.height ||
        !(writing.format == Image::Format::Png ? writing.endPng() : writing.endJpeg())) {
        return {};
    }
    return std::move(writing.bytes);
}

}  // namespace engine
