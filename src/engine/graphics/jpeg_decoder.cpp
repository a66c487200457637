#include "engine/graphics/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace engine {
namespace {

/// A progressive picture is read whole for each of its scans. Encoders write about ten; a file with
/// thousands of tiny ones would keep a worker busy for minutes.
constexpr int kMaxScans = 100;

struct ErrorManager {
    jpeg_error_mgr manager;  // first, as libjpeg knows only this part
    std::jmp_buf jump;
};

/// Everything that a decode fills in. libjpeg leaves a failed step by a long jump, which would skip the
/// destructors of whatever that step had made, so the step makes nothing and keeps it all here.
struct Decoding {
    Decoding(std::string_view bytes, PictureRows& rows);

    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    PictureRows& rows;
};

/// The caller says why a picture is not shown; libjpeg's messages would go to stderr.
[[noreturn]] void fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

/// libjpeg only warns when it has made up the missing part of a picture, and goes on with it.
void failOnDamage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    // These speak of the headers alone: a later JFIF revision, an Adobe transform of another name, stray
    // bytes before a marker, odd scan parameters in a sequential file. The picture itself is whole.
    const bool isHarmless = code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM ||
                            code == JWRN_EXTRANEOUS_DATA || code == JWRN_NOT_SEQUENTIAL;
    if (level < 0 && !isHarmless) {
        fail(info);
    }
}

void ignoreMessage(j_common_ptr /*info*/) {}

void ignoreStep(j_decompress_ptr /*info*/) {}

/// Called only when every byte has been read. The usual memory source would invent an end marker here and
/// let the picture be completed in grey.
boolean endInput(j_decompress_ptr info) {
    fail(reinterpret_cast<j_common_ptr>(info));
}

void skipInput(j_decompress_ptr info, long count) {
    jpeg_source_mgr& source = *info->src;
    if (count <= 0) {
        return;
    }
    if (static_cast<unsigned long>(count) > source.bytes_in_buffer) {
        fail(reinterpret_cast<j_common_ptr>(info));  // a segment longer than the file
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void limitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
        fail(info);
    }
}

/// Adobe's programs write CMYK inverted, and libjpeg gives it so; others write it plain.
void convertCmyk(std::span<Color4B> row, bool isInverted) {
    for (Color4B& pixel : row) {
        const auto ink = [isInverted](std::uint8_t value) { return isInverted ? value : 255 - value; };
        const int key = ink(pixel.a);
        const auto channel = [&](std::uint8_t value) {
            return static_cast<std::uint8_t>((ink(value) * key + 127) / 255);
        };
        pixel = {channel(pixel.r), channel(pixel.g), channel(pixel.b), 255};
    }
}

Decoding::Decoding(std::string_view bytes, PictureRows& rows) : rows(rows) {
    source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
    source.bytes_in_buffer = bytes.size();
    source.init_source = ignoreStep;
    source.fill_input_buffer = endInput;
    source.skip_input_data = skipInput;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = ignoreStep;
    progress.progress_monitor = limitScans;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = fail;
    errors.manager.emit_message = failOnDamage;
    errors.manager.output_message = ignoreMessage;
}

/// False when the file is no picture that we would show.
bool read(Decoding& decoding) {
    jpeg_decompress_struct& info = decoding.info;
    if (setjmp(decoding.errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&info);  // which clears the source and the progress monitor
    info.src = &decoding.source;
    info.progress = &decoding.progress;

    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !Image::isSensibleSize(info.image_width, info.image_height)) {
        return false;
    }
    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4 || info.output_width != info.image_width ||
        info.output_height != info.image_height) {
        return false;
    }

    PictureRows& rows = decoding.rows;
    if (!rows.begin(static_cast<int>(info.output_width), static_cast<int>(info.output_height), false)) {
        return false;
    }
    while (info.output_scanline < info.output_height) {
        const auto y = static_cast<int>(info.output_scanline);
        auto* row = reinterpret_cast<JSAMPROW>(rows.row(y).data());
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            return false;
        }
        if (isCmyk) {
            convertCmyk(rows.row(y), info.saw_Adobe_marker != 0);
        }
        if (!rows.add(y)) {
            return false;
        }
    }
    jpeg_finish_decompress(&info);  // through to the end marker, so that a file cut short is found out
    return true;
}

}  // namespace

bool decodeJpeg(std::string_view bytes, PictureRows& rows) {
    Decoding decoding(bytes, rows);
    const bool isRead = read(decoding);
    jpeg_destroy_decompress(&decoding.info);
    return isRead;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    ImageRows image;
    return decodeJpeg(bytes, image) ? std::move(image.image) : std::nullopt;
}

}  // namespace engine
