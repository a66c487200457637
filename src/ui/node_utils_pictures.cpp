/*
 * Loads pictures from addresses into placeholder sprites that the caller can place at once. A
 * request carries a Presentation, which later turns the texture into a fitted child of the
 * placeholder and tells the listener. The cached route names a file and a format for storage,
 * while the other route leaves both out. Avatars use the cached route and add a circle shader to
 * the loaded photo.
 */
#include <algorithm>

#include "catalogue/api_manager.h"
#include "core/ascii.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/graphics/url_picture.h"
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
    // The reference keeps the placeholder alive until the request is done, even if the caller has
    // dropped it.
    RefPtr<Sprite> placeholder;
    Size size;
    Vec2 anchor;
    std::string name{};
    NodeUtils::SpriteCallback onPicture{};

    void present(Texture* texture) const {
        Sprite* picture = Sprite::create(texture);
        picture->setName(name);
        picture->setScale(NodeUtils::scaleToFit(texture->size(), size));
        // The same anchor picks the point in the box and the point of the picture put there. A 100
        // x 50 picture centred in a 200 x 200 box is drawn about 200 x 100, with some 50 free
        // above and below.
        addAt(*placeholder, picture, anchor, size.at(anchor));
        // The listener comes last, so it sees the picture already named, scaled and attached.
        notify(onPicture, picture);
    }
};

Sprite* createPlaceholder(Size size) {
    Sprite* placeholder = Sprite::create();
    placeholder->setContentSize(size);
    placeholder->setAnchor(anchor::kTopLeft);
    return placeholder;
}

std::string cachePath(const std::string& url) {
    // The whole address is hashed, so a changed query string leads to another file. The name has
    // no extension, so the format has to be given separately.
    return files::writableDirectory() + "pics_cache/" + std::to_string(hash64(url));
}

/// The format follows the address; a picture whose address names neither is not kept.
std::optional<Image::Format> cacheFormatOf(const std::string& url) {
    // The search covers the whole address in lower case, so "A.PNG?v=2" counts as PNG. An address
    // with both extensions is PNG too, because that test comes first, and ".jpeg" matches neither.
    const auto mentions = [lower = lowerCased(url)](const char* extension) {
        return lower.find(extension) != std::string::npos;
    };
    if (mentions(".png")) {
        return Image::Format::Png;
    }
    return mentions(".jpg") ? std::optional(Image::Format::Jpeg) : std::nullopt;
}

UrlPictureOrder orderFor(const std::string& url, Size size) {
    return {.url = url,
            .place = size,
            .storedPath = cachePath(url),
            .storedFormat = cacheFormatOf(url),
            .timeoutSeconds = kPictureTimeoutSeconds};
}

}  // namespace

Sprite* NodeUtils::getSpriteFromURL(const std::string& url, Size size, SpriteCallback onPicture, Vec2 anchor,
                                    DataCallback onData) {
    logLine("getSpriteFromURL url = %s", url.c_str());
    // The placeholder must exist before the request, since a picture from memory can be presented
    // before fetchUrlPicture returns.
    Sprite* placeholder = createPlaceholder(size);
    fetchUrlPicture(
        orderFor(url, size),
        [presentation = Presentation{placeholder, size, anchor, "downloaded_sprite", std::move(onPicture)},
         onData = std::move(onData)](Texture* texture, std::string_view downloaded) {
            // The bytes are empty when nothing was downloaded, and then onData is skipped.
            // Otherwise it runs before the picture is attached.
            if (!downloaded.empty()) {
                notify(onData, downloaded.data(), downloaded.size());
            }
            presentation.present(texture);
        });
    return placeholder;
}

Sprite* NodeUtils::getSpriteFromURL_no_cache(const std::string& url, Size size, Vec2 anchor) {
    Sprite* placeholder = createPlaceholder(size);
    // The order has no stored path or format. The presentation has no name or listener either, so
    // the child cannot be found as "downloaded_sprite".
    fetchUrlPictureAfresh({.url = url, .place = size, .timeoutSeconds = kPictureTimeoutSeconds},
                          [presentation = Presentation{placeholder, size, anchor}](
                              Texture* texture, std::string_view) { presentation.present(texture); });
    return placeholder;
}

Sprite* NodeUtils::getUserAvatar(const std::string& userId, float radius, bool big,
                                 SpriteCallback onPicture) {
    // User "42" with big set gives a path ending in "/userphoto/42-200.jpg". The ".jpg" also makes
    // cacheFormatOf choose JPEG for storage.
    const std::string url =
        VelunarApiManager::get_static_url_prefix() + "/userphoto/" + userId + (big ? "-200.jpg" : "-75.jpg");
    return getSpriteFromURL(url, {2 * radius, 2 * radius}, [onPicture = std::move(onPicture)](Sprite* photo) {
        // The shader goes on the photo, not on the placeholder, and is in place before the
        // caller's listener runs.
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
    // Dividing by the shorter side fills the circle, where scaleToFit would leave gaps. A 200 x
    // 100 picture at size 50 becomes about 100 x 50.
    avatar->setScale(size / (std::min(avatar->width(), avatar->height()) + kSideAllowance));
    setCircleShaderToAvatar(avatar);
    return avatar;
}

}  // namespace velunar
