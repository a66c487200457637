#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/picture_rows.h"

namespace engine {

/// Reads a PNG of a size that `Image::isSensibleSize` allows, whatever its kind, as 8-bit RGBA.
///
/// Its time is bounded by the size of `bytes` and of the picture. Nothing for a file that lies about its
/// structure or ends before its IEND: a chunk longer than what is left, a bad CRC of a critical chunk,
/// too little image data. Chunks other than those that make up the picture are read only to be skipped.
std::optional<Image> decodePng(std::string_view bytes);

/// The same into `rows`; false for a file that is no picture that we would show, or when `rows` stops it.
bool decodePng(std::string_view bytes, PictureRows& rows);

}  // namespace engine
