/*
 * Stores a picture in two worker steps, one that encodes it and one that writes the files, then
 * reports on the UI thread. A shared `Storing` carries the input, the encoded bytes and the
 * outcome from step to step. `storePictureOf` builds on this to make a living texture rebuild from
 * what was stored.
 */
#include "engine/graphics/picture_store.h"

#include <utility>

#include "engine/base/workers.h"
#include "engine/graphics/kept_downloads.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Shared by the workers and the UI thread in turn, never at once.
struct Storing {
    PictureToStore picture;
    std::string keptFolder;
    std::string encoded;
    StoredPicture outcome;
};

}  // namespace

void storePicture(PictureToStore picture, std::function<void(StoredPicture)> onDone) {
    const auto storing = std::make_shared<Storing>();
    storing->picture = std::move(picture);
    if (storing->picture.download) {
        // Asked for here, since the worker that keeps the download may not ask for the writable
        // directory itself.
        storing->keptFolder = kept_downloads::folder();
    }
    const auto write = [storing, onDone = std::move(onDone)] {
        Workers::run(
            [storing] {
                // Megabytes for a large picture, which the UI thread is not to give back.
                const std::string encoded = std::move(storing->encoded);
                const std::shared_ptr<const std::string> download = std::move(storing->picture.download);
                const PictureToStore& picture = storing->picture;
                // An empty encoding stops the chain first, so neither the folder nor the file at
                // `path` is touched.
                storing->outcome.isStored =
                    !encoded.empty() && (picture.folder.empty() || files::createDirectory(picture.folder)) &&
                    files::write(picture.path, encoded);
                // Does not depend on `isStored`: the download is kept even if the picture could
                // not be encoded or written.
                if (download) {
                    storing->outcome.kept = kept_downloads::keep(storing->keptFolder, *download);
                }
            },
            [storing, onDone] { onDone(std::move(storing->outcome)); });
    };
    const PictureToStore& stored = storing->picture;
    // Worked out before the work is queued, because the worker empties `encoded`.
    const std::size_t pixelBytes = stored.encoded           ? Image::declaredReencodingBytes(*stored.encoded)
                                   : stored.pixelBytes != 0 ? stored.pixelBytes
                                                            : Workers::kUnknownBytes;
    Workers::runInTurnBehind(
        [storing] {
            // What the pixels come from may be megabytes too.
            const std::shared_ptr<const std::string> encoded =
                std::exchange(storing->picture.encoded, nullptr);
            const Texture::Source pixels = std::exchange(storing->picture.pixels, nullptr);
            const PictureToStore& stored = storing->picture;
            if (encoded) {
                storing->encoded = Image::reencoded(*encoded, stored.format, stored.keepsAlpha);
            } else if (std::optional<Image> image = pixels ? pixels() : std::nullopt) {
                if (!stored.keepsAlpha) {
                    image->dropAlpha();
                }
                storing->encoded = image->encode(storing->picture.format);
            }
        },
        write, pixelBytes);
}

void storePictureOf(Texture& texture, PictureToStore picture, bool fileGivesItBack) {
    // Copied first, as `picture` is moved away in the same call that builds the callback.
    std::string path = picture.path;
    storePicture(std::move(picture),
                 [path = std::move(path), fileGivesItBack, keptBytes = texture.keptBytes(),
                  weak = WeakPtr<Texture>(&texture)](StoredPicture outcome) {
                     const RefPtr<Texture> held = weak.lock();
                     if (!held) {
                         return;
                     }
                     // The stored file wins if it gives the picture back, and the kept download
                     // then goes with `outcome`. Otherwise the download serves only a texture
                     // whose kept bytes are still those from the start.
                     if (outcome.isStored && fileGivesItBack) {
                         held->rebuildFrom(Texture::readingFile(path));
                     } else if (outcome.kept && held->keptBytes() == keptBytes) {
                         held->rebuildFrom(std::move(*outcome.kept));
                     }
                 });
}

}  // namespace engine
