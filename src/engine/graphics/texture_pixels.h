#pragma once

#include <cstddef>

#include "engine/graphics/texture.h"

namespace engine {

/// Pixels of this many bytes take a frame's time to give back, so a worker lets go of them.
inline constexpr std::size_t kLargePixelBytes = std::size_t{1} << 20;

/// Storage as large as this takes a software driver some milliseconds to make, so a worker makes it where it
/// can.
inline constexpr std::size_t kMadeApartBytes = std::size_t{4} << 20;

/// Whether the device can hold a texture of that size.
bool fitsDevice(int width, int height);

/// For any thread.
Texture::Coverage coverageOf(const Image& image);

/// For any thread. Leaves opaque pixels as they are, since their alpha is ignored.
void premultiply(Image& image, Texture::Coverage coverage);

/// For any thread. From the whole picture of `whole` size or from one as large as `pixels`. Blank if the
/// source gives nothing, or a picture of another size: its file may have been replaced since.
Image rebuiltPixels(const Texture::Source& source, Size whole, Size pixels);

/// On the UI thread. Large pixels go to a worker to be freed.
void letGoOf(Image image);

}  // namespace engine
