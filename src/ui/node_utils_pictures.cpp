#include "catalogue/api_manager.h"
#include "core/ascii.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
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

/// Nothing, with the reason in the log, unless the reply is a picture.
std::optional<Image> decodeReply(const HttpResponse& response) {
    const char* url = response.request.url.c_str();
    if (!response.succeeded()) {
        logLine("texture %s not downloaded!", url);
        return std::nullopt;
    }
    std::optional<Image> image = Image::decode(response.body);
    if (!image) {
        const bool isWebPage = response.body.find("<html>") != std::string::npos;
        isWebPage ? logLine("found <html>") : logLine("texture %s is corrupted", url);
    }
    return image;
}

/// Replaces the texture that was cached for the address. Null if the device cannot hold the picture.
Texture* cacheInMemory(const HttpResponse& response, Image image) {
    return TextureCache::get().add(response.request.url,
                                   Texture::fromEncoded(response.body, std::move(image)));
}

std::string cacheFolder() {
    return files::writableDirectory() + "pics_cache";
}

std::string cachePath(const std::string& url) {
    return cacheFolder() + "/" + std::to_string(hash64(url));
}

/// The format follows the address; a picture whose address names neither is not kept.
void cacheOnDisk(const std::string& url, Image image) {
    if (!files::createDirectory(cacheFolder())) {
        logLine("cannot create dir");
        return;
    }
    const auto mentions = [lower = lowerCased(url)](const char* extension) {
        return lower.find(extension) != std::string::npos;
    };
    if (mentions(".png") || mentions(".jpg")) {
        image.dropAlpha();
        const std::string bytes = image.encode(mentions(".png") ? Image::Format::Png : Image::Format::Jpeg);
        if (!bytes.empty()) {
            files::write(cachePath(url), bytes);
        }
    }
}

void presentFromDisk(const std::string& path, const Presentation& presentation) {
    if (Texture* texture = TextureCache::get().load(path)) {
        presentation.present(texture);
    } else {
        logLine("Texture is corrupted");
        files::remove(path);
    }
}

void presentFromNetwork(const std::string& url, Presentation presentation, NodeUtils::DataCallback onData) {
    downloadPicture(url, [presentation = std::move(presentation),
                          onData = std::move(onData)](const HttpResponse& response) {
        if (std::optional<Image> image = decodeReply(response)) {
            cacheOnDisk(response.request.url, *image);
            notify(onData, response.body.data(), response.body.size());
            if (Texture* texture = cacheInMemory(response, std::move(*image))) {
                presentation.present(texture);
            }
        }
    });
}

}  // namespace

Sprite* NodeUtils::getSpriteFromURL(const std::string& url, Size size, SpriteCallback onPicture, Vec2 anchor,
                                    DataCallback onData) {
    logLine("getSpriteFromURL url = %s", url.c_str());
    Sprite* placeholder = createPlaceholder(size);
    Presentation presentation{placeholder, size, anchor, "downloaded_sprite", std::move(onPicture)};

    if (Texture* texture = TextureCache::get().find(url)) {
        logLine("the picture is in memory");
        presentation.present(texture);
    } else if (const std::string path = cachePath(url); files::exists(path)) {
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
    downloadPicture(url,
                    [presentation = Presentation{placeholder, size, anchor}](const HttpResponse& response) {
                        std::optional<Image> image = decodeReply(response);
                        if (Texture* texture = image ? cacheInMemory(response, std::move(*image)) : nullptr) {
                            presentation.present(texture);
                        }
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
