#include "screens/poster.h"

#include <cmath>

#include "core/ascii.h"
#include "core/image_cache.h"
#include "engine/graphics/picture_fetching.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"
#include "ui/picture_download.h"
#include "ui/sprite_url.h"

namespace velunar {
using namespace engine;

namespace {

constexpr char kPlaceholder[] = "ZudedeVuvorodVelunar/alphaPixel.png";

/// A picture downloaded or read back for a smaller place would be drawn blurred in this one.
Texture* findKeptPicture(const std::string& url, Size size) {
    const auto isSharpEnough = [size](const Texture* texture) {
        return texture && texture->pixelSize().width >= std::floor(size.width) &&
               texture->pixelSize().height >= std::floor(size.height);
    };
    if (Texture* downloaded = TextureCache::get().find(url); isSharpEnough(downloaded)) {
        return downloaded;
    }
    Texture* stored = TextureCache::get().find(ImageCache::getImagePath(url));
    return isSharpEnough(stored) ? stored : nullptr;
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
    if (sprite->initWithCachedTexture(findKeptPicture(url_, contentSize()))) {
        showPreviewImage(sprite);
    } else if (ImageCache::isImageCached(url_)) {
        readStored(sprite);
    } else {
        download(sprite);
    }
}

/// A worker reads the picture for no more pixels than the poster shows, since a large one would hold up the
/// frames for long. A damaged file is deleted, and the download replaces it.
void Poster::readStored(SpriteUrl* sprite) {
    const std::string path = ImageCache::getImagePath(url_);
    TextureCache::get().loadInBackground(
        path, contentSize(), whileAlive(this, [this, picture = WeakPtr(sprite), path](Texture* texture) {
            const RefPtr<SpriteUrl> sprite = picture.lock();
            if (!sprite) {
                return;
            }
            if (sprite->initWithCachedTexture(texture)) {
                showPreviewImage(sprite.get());
            } else {
                files::remove(path);
                download(sprite.get());
            }
        }));
}

void Poster::download(SpriteUrl* sprite) {
    // Posters arrive several to a frame while the user scrolls, so a worker decodes them, for no more pixels
    // than the poster shows.
    fetchPicture(
        url_, kPictureTimeoutSeconds, contentSize(),
        // The picture is the poster's child, but whoever holds the poster may take it away meanwhile.
        whileAlive(this, [this, picture = WeakPtr(sprite)](FetchedPicture fetched) {
            const RefPtr<SpriteUrl> sprite = picture.lock();
            if (!sprite) {
                return;
            }
            DecodedPicture& decoded = fetched.decoded;
            sprite->initWithCachedTexture(TextureCache::get().add(url_, std::move(decoded.texture)));
            previewImageDownloaded(sprite.get(), std::move(decoded.bytes));
        }));
}

void Poster::previewImageDownloaded(SpriteUrl* sprite, std::shared_ptr<const std::string> downloaded) {
    if (const char* type = fileTypeOf(url_); type && sprite->isLoaded()) {
        ImageCache::saveImage(url_, sprite->texture(), type, std::move(downloaded));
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
