#include "engine/graphics/url_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/log.h"
#include "engine/graphics/picture_fetching.h"
#include "engine/graphics/picture_store.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Keeps a division by the side of an empty picture finite, as placing the picture does.
constexpr double kSideAllowance = 0.01;

/// A texture that was reduced for a smaller place would be drawn blurred in this one.
bool isSharpEnough(const Texture* texture, Size place) {
    if (!texture || texture->pixelSize() == texture->size()) {
        return texture != nullptr;
    }
    const Size size = texture->size();
    const auto scale = static_cast<float>(
        std::min(place.width / (size.width + kSideAllowance), place.height / (size.height + kSideAllowance)));
    return texture->pixelSize().width >= std::floor(size.width * scale) &&
           texture->pixelSize().height >= std::floor(size.height * scale);
}

/// Whether the stored file gives the texture back pixel for pixel: only a PNG does, and only of a picture
/// with nothing to lose by being stored without its alpha.
bool isStoredExactly(const Texture& texture, Image::Format format) {
    return format == Image::Format::Png && texture.coverage() == Texture::Coverage::Opaque &&
           texture.pixelSize() == texture.size();
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

/// Has workers write the stored file from the download, which takes seconds for a large picture, behind the
/// pictures that are to be shown, and keep the download in a file of its own when the stored one would not
/// give the picture back exactly. From then on the texture rebuilds itself from the file that does and lets
/// go of the downloaded bytes. A reduced texture keeps its own small copy instead, which it rebuilds from
/// without reducing a large picture again.
void store(const UrlPictureOrder& order, DecodedPicture picture, Texture* texture) {
    std::optional<Image::Format> format = order.storedFormat;
    if (!order.storedPath.empty() && !files::createDirectory(folderOf(order.storedPath))) {
        logLine("cannot create dir");
        format = std::nullopt;
    }
    const bool isExact = format && isStoredExactly(*texture, *format);
    const bool keepsDownload =
        !isExact && texture->pixelSize() == texture->size() && texture->keptBytes() == picture.bytes->size();
    if (!format && !keepsDownload) {
        return;
    }
    PictureToStore stored{.path = order.storedPath};
    if (format) {
        stored.format = *format;
        stored.encoded = picture.bytes;
    }
    if (keepsDownload) {
        stored.download = std::move(picture.bytes);
    }
    storePictureOf(*texture, std::move(stored), isExact);
}

/// Fetches the picture and has a worker decode it. `onDecoded` gets only a picture; why there is none goes
/// to the log.
void download(const UrlPictureOrder& order, std::function<void(DecodedPicture)> onDecoded) {
    fetchPicture(order.url, order.timeoutSeconds, order.place,
                 [url = order.url, onDecoded = std::move(onDecoded)](FetchedPicture fetched) {
                     DecodedPicture& picture = fetched.decoded;
                     if (!fetched.isDownloaded) {
                         logLine("texture %s not downloaded!", url.c_str());
                     } else if (picture.texture) {
                         onDecoded(std::move(picture));
                     } else if (picture.bytes->find("<html>") != std::string::npos) {
                         logLine("found <html>");
                     } else {
                         logLine("texture %s is corrupted", url.c_str());
                     }
                 });
}

void readStored(const std::string& path, Size place, UrlPictureCallback onPicture) {
    TextureCache::get().loadInBackground(path, place,
                                         [path, onPicture = std::move(onPicture)](Texture* texture) {
                                             if (texture) {
                                                 onPicture(texture, {});
                                             } else {
                                                 logLine("Texture is corrupted");
                                                 files::remove(path);
                                             }
                                         });
}

}  // namespace

void fetchUrlPicture(const UrlPictureOrder& order, UrlPictureCallback onPicture) {
    const std::string& path = order.storedPath;
    if (Texture* texture = TextureCache::get().find(order.url); isSharpEnough(texture, order.place)) {
        logLine("the picture is in memory");
        onPicture(texture, {});
    } else if (Texture* read = path.empty() ? nullptr : TextureCache::get().find(path);
               isSharpEnough(read, order.place)) {
        logLine("the picture was read from the disk");
        onPicture(read, {});
    } else if (!path.empty() && files::exists(path)) {
        logLine("the picture is on disk");
        readStored(path, order.place, std::move(onPicture));
    } else {
        logLine("the picture must be downloaded");
        download(order, [order, onPicture = std::move(onPicture)](DecodedPicture picture) {
            Texture* texture = TextureCache::get().add(order.url, std::move(picture.texture));
            const std::shared_ptr<const std::string> bytes = picture.bytes;
            store(order, std::move(picture), texture);
            onPicture(texture, *bytes);
        });
    }
}

void fetchUrlPictureAfresh(const UrlPictureOrder& order, UrlPictureCallback onPicture) {
    download(order, [order, onPicture = std::move(onPicture)](DecodedPicture picture) {
        TextureCache::get().remove(order.url);
        onPicture(TextureCache::get().add(order.url, std::move(picture.texture)), *picture.bytes);
    });
}

}  // namespace engine
