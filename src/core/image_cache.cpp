#include "core/image_cache.h"

#include <memory>

#include "engine/base/hash.h"
#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"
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

/// For any thread: the folder comes with the job, since the writable directory is the UI thread's to read.
bool writePicture(const std::string& folder, const std::string& path, const std::optional<Image>& image,
                  Image::Format format) {
    const std::string bytes = image ? image->encode(format) : "";
    return !bytes.empty() && files::createDirectory(folder) && files::write(path, bytes);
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

void ImageCache::saveImage(const std::string& url, Texture* texture, const std::string& ext) {
    if (!texture) {
        return;
    }
    const std::string path = getImagePath(url);
    const Image::Format format = ext == "jpg" ? Image::Format::Jpeg : Image::Format::Png;
    // A JPEG would give the poster back changed, so a poster rebuilds from a PNG only.
    const bool rebuildsFromFile = format == Image::Format::Png && texture->pixelSize() == texture->size();
    UiThread::post([path, format, rebuildsFromFile, held = RefPtr(texture)] {
        const auto isWritten = std::make_shared<bool>(false);
        Workers::run([folder = folderPath(), path, format, pixels = pixelsOf(*held),
                      isWritten] { *isWritten = writePicture(folder, path, pixels(), format); },
                     // From then on the file gives the poster back, and the downloaded bytes can go.
                     [path, isWritten, rebuildsFromFile, texture = WeakPtr<Texture>(held.get())] {
                         if (const RefPtr<Texture> poster = texture.lock();
                             poster && *isWritten && rebuildsFromFile) {
                             poster->rebuildFrom(Texture::readingFile(path));
                         }
                     });
    });
}

}  // namespace velunar
