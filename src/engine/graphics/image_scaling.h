#pragma once

#include "engine/graphics/image.h"

namespace engine {

/// A copy of `image` at `width` × `height`, neither of which is larger than the original's: each pixel is
/// the average of those that it covers, weighted by their alpha, so that transparent pixels lend no colour
/// to their neighbours. For any thread; it takes time in proportion to the original's pixels.
Image scaledDown(const Image& image, int width, int height);

}  // namespace engine
