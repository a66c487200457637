#include "core/image_cache.h"

#include <memory>

#include "engine/base/hash.h"
#include "engine/base/ui_thread.h"
#include "engine/graphics/picture_store.h"
#include "engine/scene/render_texture.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

std::string folderPath() {
    return files::writableDirectory() + "image_cache/";
}

std::optional<Image> readBack(Texture& texture) {
    RenderTexture* const target = RenderTexture::create(texture.width(), texture.height());
    if (!target) {
        return std::nullopt;
    }
    Sprite* const sprite = Sprite::create(&texture);
    sprite->setAnchor({0, 0});
    target->beginWithClear(kTransparent);
    target->render(*sprite);
    target->end();
    return target->toImage();
}

/// For any thread. Reading pixels back stalls the frame, so a texture that can make its picture again does.
Texture::Source pixelsOf(Texture& texture) {
    if (Texture::Source source = texture.source()) {
        return source;
    }
    return [image = readBack(texture)] { return image; };
}

}  // namespace

bool ImageCache::isImageCached(const std::string& url) {
    return files::exists(getImagePath(url));
}

std::string ImageCache::getImagePath(const std::string& url) {
    return folderPath() + getHashedFilename(url);
}

std::string ImageCache::getHashedFilename(const std::string& url) {
    return std::to_string(hash64(url));
}

void ImageCache::saveImage(const std::string& url, Texture* texture, const std::string& ext,
                           std::shared_ptr<const std::string> downloaded) {
    if (!texture) {
        return;
    }
    const std::string path = getImagePath(url);
    const Image::Format format = ext == "jpg" ? Image::Format::Jpeg : Image::Format::Png;
    // A JPEG would give the poster back changed, so a poster rebuilds from a PNG only, or from its download.
    const bool isWhole = texture->pixelSize() == texture->size();
    const bool rebuildsFromFile = format == Image::Format::Png && isWhole;
    // The file is re-encoded from the download, a few rows at a time, if there is one.
    std::shared_ptr<const std::string> encoded = downloaded;
    if (rebuildsFromFile || !isWhole || (downloaded && texture->keptBytes() != downloaded->size())) {
        downloaded = nullptr;
    }
    UiThread::post([path, format, rebuildsFromFile, encoded = std::move(encoded),
                    downloaded = std::move(downloaded), held = RefPtr(texture)] {
        // From then on a file gives the poster back, and the downloaded bytes can leave memory.
        storePictureOf(*held,
                       {.encoded = encoded,
                        .pixels = encoded ? nullptr : pixelsOf(*held),
                        .format = format,
                        .keepsAlpha = true,
                        .folder = folderPath(),
                        .path = path,
                        .download = downloaded,
                        .pixelBytes = std::size_t{4} * held->width() * held->height()},
                       rebuildsFromFile);
    });
}

}  // namespace velunar
