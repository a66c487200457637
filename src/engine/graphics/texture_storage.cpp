#include "engine/graphics/texture_storage.h"

#include <utility>

#include <GLES2/gl2.h>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_pixels.h"

namespace engine {

TextureStorage TextureStorage::make(int width, int height, const void* pixels) {
    TextureStorage made;
    glGenTextures(1, &made.name);
    glBindTexture(GL_TEXTURE_2D, made.name);
    clampToEdge();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return made;
}

/// The window's name first, so that what frees the memory is the upload context's, on a worker. Until the
/// window's context draws with another texture it keeps hold of the storage of the last one it drew, and
/// frees it then, in the middle of that draw: a large one is let go of at once instead. Bands are freed a few
/// a frame (`TextureBands::drop`).
void TextureStorage::drop(TextureStorage storage, std::size_t bytes) {
    glDeleteTextures(1, &storage.name);
    storage.bands.drop();
    if (storage.name != 0 && bytes >= kMadeApartBytes) {
        Renderer::get().letGoOfTextures();
    }
    if (storage.uploaded) {
        UploadContext::release(std::move(storage.uploaded));
    }
}

void clampToEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void filterWith(int mode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace engine
