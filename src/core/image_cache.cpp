#include "core/image_cache.h"

#include "engine/base/hash.h"
#include "engine/base/ui_thread.h"
#include "engine/scene/render_texture.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

std::string folderPath() {
    return files::writableDirectory() + "image_cache/";
}

/// Empty on failure.
std::string encodeTexture(Texture& texture, Image::Format format) {
    RenderTexture* const target = RenderTexture::create(texture.width(), texture.height());
    if (!target) {
        return {};
    }
    Sprite* const sprite = Sprite::create(&texture);
    sprite->setAnchor({0, 0});
    target->beginWithClear(kTransparent);
    target->render(*sprite);
    target->end();
    return target->toImage().encode(format);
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
    if (!texture || !files::createDirectory(folderPath())) {
        return;
    }
    const std::string path = getImagePath(url);
    const Image::Format format = ext == "jpg" ? Image::Format::Jpeg : Image::Format::Png;
    files::remove(path);
    UiThread::post([path, format, held = RefPtr(texture)] {
        if (const std::string bytes = encodeTexture(*held, format); !bytes.empty()) {
            files::write(path, bytes);
        }
    });
}

}  // namespace velunar
