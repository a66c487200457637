#include "screens/poster.h"

#include "core/ascii.h"
#include "core/image_cache.h"
#include "engine/graphics/picture_loading.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"
#include "ui/picture_download.h"
#include "ui/sprite_url.h"

namespace velunar {
using namespace engine;

namespace {

constexpr char kPlaceholder[] = "ZudedeVuvorodVelunar/alphaPixel.png";

/// Null if the picture has to be downloaded. A damaged file is deleted, so that the download replaces it.
Texture* findKeptPicture(const std::string& url) {
    if (Texture* downloaded = TextureCache::get().find(url)) {
        return downloaded;
    }
    if (!ImageCache::isImageCached(url)) {
        return nullptr;
    }
    const std::string path = ImageCache::getImagePath(url);
    Texture* stored = TextureCache::get().load(path);
    if (!stored) {
        files::remove(path);
    }
    return stored;
}

/// Null for a kind of picture that the image cache does not keep.
const char* fileTypeOf(const std::string& url) {
    const std::string address = lowerCased(url);
    if (address.find(".png") != std::string::npos) {
        return "png";
    }
    return address.find(".jpg") != std::string::npos ? "jpg" : nullptr;
}

}  // namespace

Poster::Poster(std::string url, float width) : url_(std::move(url)) {
    Node::setContentSize({width, width * kHeightPerWidth});
    SpriteUrl* sprite = addChild(SpriteUrl::create());
    sprite->setAnchor(anchor::kBottomLeft);
    if (sprite->initWithCachedTexture(findKeptPicture(url_))) {
        showPreviewImage(sprite);
    } else {
        download(sprite);
    }
}

void Poster::download(SpriteUrl* sprite) {
    const auto onDecoded = whileAlive(this, [this, sprite](Texture* texture) {
        sprite->initWithCachedTexture(texture);
        previewImageDownloaded(sprite);
    });
    // Posters arrive several to a frame while the user scrolls, so a worker decodes them.
    downloadPicture(url_, whileAlive(this, [this, onDecoded](HttpResponse& response) {
                        if (!response.succeeded()) {
                            onDecoded(nullptr);
                            return;
                        }
                        decodePicture(std::move(response.body),
                                      [url = url_, onDecoded](DecodedPicture picture) {
                                          onDecoded(TextureCache::get().add(url, std::move(picture.texture)));
                                      });
                    }));
}

void Poster::previewImageDownloaded(SpriteUrl* sprite) {
    if (const char* type = fileTypeOf(url_); type && sprite->isLoaded()) {
        ImageCache::saveImage(url_, sprite->texture(), type);
    }
    showPreviewImage(sprite);
}

void Poster::showPreviewImage(SpriteUrl* sprite) {
    if (!sprite->isLoaded()) {
        sprite->setTexture(kPlaceholder);
    }
    sprite->stretchTo(contentSize());
}

}  // namespace velunar
