#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

/// A picture from an address, and how it is fetched and kept.
struct UrlPictureOrder {
    std::string url;
    /// Of the place where it is shown: no more pixels are kept than that takes.
    Size place;
    /// The file that keeps the picture for later runs, re-encoded in `storedFormat` without its alpha; no
    /// format for none. Its folder is made when the first picture arrives.
    std::string storedPath;
    std::optional<Image::Format> storedFormat;
    /// Of the download, in seconds. They stay in force for the shared client's later requests.
    int timeoutSeconds = 0;
};

/// Gets a texture and the bytes that were downloaded for it, empty if none were.
using UrlPictureCallback = std::function<void(Texture* texture, std::string_view downloaded)>;

/// A texture for the address: the one that the texture cache holds under it, or under the stored path, if it
/// is sharp enough for the place; else a worker reads the stored file; else the picture is downloaded,
/// decoded by a worker, kept in the cache under the address and stored. `onPicture` follows before this
/// returns from memory, or on the UI thread in a later frame, and only with a picture: why there is none is
/// in the log, and a stored file that is no picture is deleted, so that the next order downloads it. Until
/// then `onPicture`, and what it holds, is kept.
void fetchUrlPicture(const UrlPictureOrder& order, UrlPictureCallback onPicture);

/// Downloads the picture whatever memory or the disk have, writes nothing to disk and puts it in the texture
/// cache in place of what was under the address. The stored path is not looked at.
void fetchUrlPictureAfresh(const UrlPictureOrder& order, UrlPictureCallback onPicture);

}  // namespace engine
