#include <memory>
#include <utility>

#include "engine/base/workers.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_pixels.h"

// How a texture that gave up its pixels gets them back from a worker.

namespace engine {

/// Once: a texture that is drawn again while a worker is at it waits for the same pixels.
void Texture::startRebuilding() {
    if (std::exchange(isRebuilding_, true)) {
        return;
    }
    // Shared between the worker and the UI thread, which takes them over once the worker is done.
    const auto pixels = std::make_shared<Image>(1, 1);
    const auto made = std::make_shared<UploadContext::Made>();
    const bool isMadeApart = byteSize() >= kMadeApartBytes && UploadContext::isOpen();
    Workers::run(
        [pixels, made, isMadeApart, source = source_, whole = size(), reduced = pixelSize(),
         coverage = coverage_] {
            *pixels = rebuiltPixels(source, whole, reduced);
            premultiply(*pixels, coverage);
            if (isMadeApart) {
                *made = UploadContext::make(*pixels).value_or(UploadContext::Made{});
            }
            if (*made) {
                *pixels = Image(1, 1);
            }
        },
        [pixels, made, texture = WeakPtr<Texture>(this)] {
            const RefPtr<Texture> held = texture.lock();
            if (held && *made) {
                held->takeUploaded(*made);
            } else if (held) {
                held->takeRebuiltPixels(std::move(*pixels));
            } else {
                UploadContext::release(std::move(*made));
                letGoOf(std::move(*pixels));
            }
        });
}

void Texture::takeRebuiltPixels(Image pixels) {
    isRebuilding_ = false;
    if (storage_.name == 0) {
        createStorage(pixels.pixels().data());
        TextureResidency::get().markWanted(place_);
        TextureResidency::get().noteRebuilt();
    }
    letGoOf(std::move(pixels));
}

void Texture::takeUploaded(UploadContext::Made& made) {
    isRebuilding_ = false;
    const unsigned name = storage_.name == 0 ? UploadContext::take(made) : 0;
    if (name == 0) {
        // The window's context is another than the one it was made for; drawn again, it starts anew.
        UploadContext::release(std::move(made));
        return;
    }
    clampToEdge();
    TextureResidency::get().makeRoom(*this, /*canReuse=*/false);
    adopt({.name = name, .uploaded = std::move(made)});
    TextureResidency::get().markWanted(place_);
    TextureResidency::get().noteRebuilt();
}

}  // namespace engine
