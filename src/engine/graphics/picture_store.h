#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"

namespace engine {

/// A picture to write to a file, and the bytes that its texture keeps to move to a file of their own.
struct PictureToStore {
    /// The picture as a PNG or a JPEG, re-encoded for the file a few rows at a time (see `Image::reencoded`).
    std::shared_ptr<const std::string> encoded;
    /// Else, for a worker: the pixels to encode. Empty, or giving nothing, for no file.
    Texture::Source pixels;
    Image::Format format = Image::Format::Png;
    /// Whether a PNG keeps the picture's alpha; else the picture is stored opaque.
    bool keepsAlpha = false;
    /// Made if it is missing; empty if it is there.
    std::string folder;
    std::string path;
    /// Null for none; see `kept_downloads::keep`.
    std::shared_ptr<const std::string> download;
    /// What `pixels` take, for their turn among other pictures' work; 0 if it is not known.
    std::size_t pixelBytes = 0;
};

/// What came of it. `kept` gives the download from its file, if it could be written.
struct StoredPicture {
    bool isStored = false;
    std::optional<Texture::Source> kept;
};

/// Has a worker encode the pixels, in turn behind the pictures that are to be shown (see
/// `Workers::runInTurnBehind`), and another write the files, which waits on the disk but holds no pixels.
/// `onDone` follows on the UI thread. The file replaces the one at `path` in one step, and a failure keeps
/// that one.
void storePicture(PictureToStore picture, std::function<void(StoredPicture)> onDone);

/// `storePicture` for what `texture` shows, which from then on rebuilds from what was stored: the file, if
/// `fileGivesItBack` as it was, else the download's own file, while the texture still keeps the bytes that it
/// kept now. Nothing changes for a texture that is gone by then.
void storePictureOf(Texture& texture, PictureToStore picture, bool fileGivesItBack);

}  // namespace engine
