#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/picture_rows.h"

namespace engine {

/// Reads a baseline or progressive JPEG of a size that `Image::isSensibleSize` allows, in colour or grey,
/// as opaque RGBA.
///
/// Its time is bounded by the size of `bytes` and of the picture. Nothing for a file that lies about its
/// structure or that the decoder would have to complete: a segment longer than what is left, data that
/// ends early or breaks off before its end marker, a missing end marker, an implausible number of scans.
std::optional<Image> decodeJpeg(std::string_view bytes);

/// The same into `rows`; false for a file that is no picture that we would show, or when `rows` stops it.
bool decodeJpeg(std::string_view bytes, PictureRows& rows);

}  // namespace engine
