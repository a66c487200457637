#pragma once

#include <cstddef>

#include "engine/graphics/texture_bands.h"
#include "engine/graphics/upload_context.h"

namespace engine {

/// What a texture holds on the graphics side: a name in the window's context and, where a worker made the
/// storage, the texture of the upload context that holds the same storage; or, for a large picture that the
/// UI thread puts there itself, bands. It passes from one texture to another whole, when a newcomer takes
/// over the storage of one long out of sight.
struct TextureStorage {
    unsigned name = 0;
    UploadContext::Made uploaded;
    TextureBands bands;

    bool isEmpty() const { return name == 0 && bands.isEmpty(); }

    /// On the UI thread: fresh storage of `width` × `height` from tightly packed RGBA `pixels`, or of
    /// undefined content for null. Bound, and clamped to its edges.
    static TextureStorage make(int width, int height, const void* pixels);

    /// On the UI thread: frees `storage` of `bytes`.
    static void drop(TextureStorage storage, std::size_t bytes);
};

/// For the texture bound. Other modes need sides that are powers of two.
void clampToEdge();

/// For the texture bound, as it grows and as it shrinks: GL_LINEAR or GL_NEAREST.
void filterWith(int mode);

}  // namespace engine
