#include <cmath>

#include "catalogue/api_manager.h"
#include "core/ascii.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/graphics/picture_loading.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"
#include "ui/elements.h"
#include "ui/node_utils.h"
#include "ui/picture_download.h"

namespace velunar {
using namespace engine;

namespace {

/// Keeps a division by the side of an empty picture finite.
constexpr double kSideAllowance = 0.01;

/// Where a picture goes once it is there, and who hears of it.
struct Presentation {
    RefPtr<Sprite> placeholder;
    Size size;
    Vec2 anchor;
    std::string name{};
    NodeUtils::SpriteCallback onPicture{};

    void present(Texture* texture) const {
        Sprite* picture = Sprite::create(texture);
        picture->setName(name);
        picture->setScale(NodeUtils::scaleToFit(texture->size(), size));
        addAt(*placeholder, picture, anchor, size.at(anchor));
        notify(onPicture, picture);
    }
};

Sprite* createPlaceholder(Size size) {
    Sprite* placeholder = Sprite::create();
    placeholder->setContentSize(size);
    placeholder->setAnchor(anchor::kTopLeft);
    return placeholder;
}

/// A texture that was reduced for a smaller placeholder would be drawn blurred in this one.
bool isSharpEnough(const Texture* texture, Size size) {
    if (!texture || texture->pixelSize() == texture->size()) {
        return texture != nullptr;
    }
    const Size drawn = texture->size() * NodeUtils::scaleToFit(texture->size(), size);
    return texture->pixelSize().width >= std::floor(drawn.width) &&
           texture->pixelSize().height >= std::floor(drawn.height);
}

/// Has a worker decode the body, unless the reply failed. `onPicture` gets nothing, with the reason in the
/// log, unless it is a picture.
void decodeReply(HttpResponse& response, Size most, bool keepsWhole,
                 std::function<void(DecodedPicture)> onPicture) {
    const std::string& url = response.request.url;
    if (!response.succeeded()) {
        logLine("texture %s not downloaded!", url.c_str());
        return;
    }
    decodePicture(std::move(response.body), most, keepsWhole,
                  [url, onPicture = std::move(onPicture)](DecodedPicture picture) {
                      if (picture.texture) {
                          onPicture(std::move(picture));
                      } else if (picture.bytes->find("<html>") != std::string::npos) {
                          logLine("found <html>");
                      } else {
                          logLine("texture %s is corrupted", url.c_str());
                      }
                  });
}

std::string cacheFolder() {
    return files::writableDirectory() + "pics_cache";
}

std::string cachePath(const std::string& url) {
    return cacheFolder() + "/" + std::to_string(hash64(url));
}

/// The format follows the address; a picture whose address names neither is not kept.
std::optional<Image::Format> cacheFormatOf(const std::string& url) {
    const auto mentions = [lower = lowerCased(url)](const char* extension) {
        return lower.find(extension) != std::string::npos;
    };
    if (mentions(".png")) {
        return Image::Format::Png;
    }
    return mentions(".jpg") ? std::optional(Image::Format::Jpeg) : std::nullopt;
}

/// Whether the file that `cacheOnDisk` writes gives the texture back pixel for pixel: only a PNG does, and
/// only of a picture with nothing to lose by being stored without its alpha.
bool isRebuiltExactly(const Texture& texture, Image::Format format) {
    return format == Image::Format::Png && texture.coverage() == Texture::Coverage::Opaque &&
           texture.pixelSize() == texture.size();
}

/// Has a worker write the picture, which takes seconds for a large one. From then on a texture that holds the
/// whole picture, and that the file gives back as it was, rebuilds itself from the file and lets go of the
/// downloaded bytes; any other keeps what it rebuilds from, a reduced one its own small copy.
void cacheOnDisk(const std::string& url, Image whole, Texture* texture) {
    if (!files::createDirectory(cacheFolder())) {
        logLine("cannot create dir");
        return;
    }
    const std::optional<Image::Format> format = cacheFormatOf(url);
    if (!format) {
        return;
    }
    const bool rebuildsFromFile = isRebuiltExactly(*texture, *format);
    const auto isWritten = std::make_shared<bool>(false);
    Workers::run(
        [path = cachePath(url), format = *format, image = std::move(whole), isWritten]() mutable {
            image.dropAlpha();
            const std::string bytes = image.encode(format);
            *isWritten = !bytes.empty() && files::write(path, bytes);
        },
        [path = cachePath(url), isWritten, rebuildsFromFile, texture = WeakPtr<Texture>(texture)] {
            if (const RefPtr<Texture> held = texture.lock(); held && *isWritten && rebuildsFromFile) {
                held->rebuildFrom(Texture::readingFile(path));
            }
        });
}

void presentFromDisk(const std::string& path, const Presentation& presentation) {
    TextureCache::get().loadInBackground(path, presentation.size, [path, presentation](Texture* texture) {
        if (texture) {
            presentation.present(texture);
        } else {
            logLine("Texture is corrupted");
            files::remove(path);
        }
    });
}

void presentFromNetwork(const std::string& url, Presentation presentation, NodeUtils::DataCallback onData) {
    downloadPicture(url, [url, presentation = std::move(presentation),
                          onData = std::move(onData)](HttpResponse& response) {
        decodeReply(response, presentation.size, true, [url, presentation, onData](DecodedPicture picture) {
            notify(onData, picture.bytes->data(), picture.bytes->size());
            Texture* texture = TextureCache::get().add(url, std::move(picture.texture));
            cacheOnDisk(url, std::move(*picture.whole), texture);
            presentation.present(texture);
        });
    });
}

}  // namespace

Sprite* NodeUtils::getSpriteFromURL(const std::string& url, Size size, SpriteCallback onPicture, Vec2 anchor,
                                    DataCallback onData) {
    logLine("getSpriteFromURL url = %s", url.c_str());
    Sprite* placeholder = createPlaceholder(size);
    Presentation presentation{placeholder, size, anchor, "downloaded_sprite", std::move(onPicture)};

    const std::string path = cachePath(url);
    if (Texture* texture = TextureCache::get().find(url); isSharpEnough(texture, size)) {
        logLine("the picture is in memory");
        presentation.present(texture);
    } else if (Texture* read = TextureCache::get().find(path); isSharpEnough(read, size)) {
        logLine("the picture was read from the disk");
        presentation.present(read);
    } else if (files::exists(path)) {
        logLine("the picture is on disk");
        presentFromDisk(path, presentation);
    } else {
        logLine("the picture must be downloaded");
        presentFromNetwork(url, std::move(presentation), std::move(onData));
    }
    return placeholder;
}

Sprite* NodeUtils::getSpriteFromURL_no_cache(const std::string& url, Size size, Vec2 anchor) {
    Sprite* placeholder = createPlaceholder(size);
    downloadPicture(
        url, [url, presentation = Presentation{placeholder, size, anchor}](HttpResponse& response) {
            decodeReply(response, presentation.size, false, [url, presentation](DecodedPicture picture) {
                TextureCache::get().remove(url);
                presentation.present(TextureCache::get().add(url, std::move(picture.texture)));
            });
        });
    return placeholder;
}

Sprite* NodeUtils::getUserAvatar(const std::string& userId, float radius, bool big,
                                 SpriteCallback onPicture) {
    const std::string url =
        VelunarApiManager::get_static_url_prefix() + "/userphoto/" + userId + (big ? "-200.jpg" : "-75.jpg");
    return getSpriteFromURL(url, {2 * radius, 2 * radius}, [onPicture = std::move(onPicture)](Sprite* photo) {
        setCircleShaderToAvatar(photo);
        notify(onPicture, photo);
    });
}

void NodeUtils::setCircleShaderToAvatar(Sprite* sprite) {
    sprite->setBlend(Blend::Alpha);
    sprite->setShader(ShaderProgram::load("circleShader.fsh"));
}

Sprite* NodeUtils::createCircleAvatar(const std::string& picture, float size) {
    Sprite* avatar = createIcon(picture);
    avatar->setScale(size / (std::min(avatar->width(), avatar->height()) + kSideAllowance));
    setCircleShaderToAvatar(avatar);
    return avatar;
}

}  // namespace velunar
