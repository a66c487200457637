/*
 * Takes a picture from the texture cache or downloads it, has it decoded by a worker and puts it
 * into the cache for the next sprite. Since both steps finish later, each callback is bound to the
 * life of the sprite and compares the address it started with to the current one. Every outcome
 * for the current address goes through report(), which uses up the listener.
 */
#include "ui/sprite_url.h"

#include "engine/graphics/picture_loading.h"
#include "engine/graphics/texture_cache.h"
#include "ui/picture_download.h"

namespace velunar {
using namespace engine;

namespace {

// Only blanks are replaced, so "a b.png" becomes "a%20b.png" and escapes already present stay as
// they are.
std::string withBlanksEscaped(const std::string& url) {
    std::string escaped;
    for (const char character : url) {
        character == ' ' ? escaped += "%20" : escaped += character;
    }
    return escaped;
}

}  // namespace

bool SpriteUrl::initWithUrl(const std::string& url, Listener listener) {
    if (url.empty()) {
        return false;
    }
    // The cache is searched and filled under the escaped form, so both must use url_.
    url_ = withBlanksEscaped(url);
    listener_ = std::move(listener);
    if (initWithCachedTexture(TextureCache::get().find(url_))) {
        report(this);
    } else {
        startDownloading();
    }
    return true;
}

bool SpriteUrl::initWithCachedTexture(Texture* texture) {
    if (!texture) {
        return false;
    }
    setTexture(texture);
    loaded_ = true;
    return true;
}

void SpriteUrl::setSize(Size size) {
    fitSize_ = size;
    if (loaded_) {
        fitToSize();
    }
}

void SpriteUrl::startDownloading() {
    downloadPicture(url_, whileAlive(this, [this, url = url_](HttpResponse& response) {
                        // The sprite may have been given another address meanwhile.
                        if (url == url_) {
                            onImageDownloaded(&response);
                        }
                    }));
}

void SpriteUrl::onImageDownloaded(HttpResponse* response) {
    if (!response || url_.empty()) {
        report(nullptr);
        return;
    }
    if (!response->succeeded()) {
        // A failed request hands over the sprite itself, not null; the listener has to ask
        // isLoaded().
        report(this);
        return;
    }
    // A still is nearly as large as the screen, so a worker decodes it.
    decodePicture(std::move(response->body), whileAlive(this, [this, url = url_](DecodedPicture picture) {
                      if (url != url_) {
                          return;  // given another address meanwhile
                      }
                      if (initWithCachedTexture(TextureCache::get().add(url, std::move(picture.texture)))) {
                          fitToSize();
                      }
                      report(this);
                  }));
}

void SpriteUrl::fitToSize() {
    // A size with a zero side leaves the picture unscaled.
    if (fitSize_.width != 0 && fitSize_.height != 0) {
        // Just the longer side is fitted: with a size of 200 by 200, an 800 by 400 picture becomes
        // 200 by 100. A square one goes by its height.
        width() > height() ? scaleToWidth(fitSize_.width) : scaleToHeight(fitSize_.height);
    }
}

void SpriteUrl::report(SpriteUrl* result) {
    // The listener is taken out before it is called, so it runs once at most and may itself start
    // another load with a new listener.
    if (const Listener listener = std::exchange(listener_, nullptr)) {
        listener(result);
    }
}

}  // namespace velunar
