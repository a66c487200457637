#include <memory>
#include <utility>

#include "engine/base/workers.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_pixels.h"

// How a texture that gave up its pixels gets them back from a worker.

namespace engine {
namespace {

/// What a worker makes for a texture: its pixels, or storage that it made from them in the upload context.
struct Rebuilt {
    Image pixels{1, 1};
    UploadContext::Made made;
};

/// For a worker. Holds nothing of the texture, which may be gone by the time it ends.
struct Rebuilding {
    Texture::Source source;
    Size whole;
    Size reduced;
    Texture::Coverage coverage;
    bool isMadeApart;

    void operator()(Rebuilt& into) const {
        into.pixels = rebuiltPixels(source, whole, reduced);
        premultiply(into.pixels, coverage);
        if (isMadeApart) {
            into.made = UploadContext::make(into.pixels).value_or(UploadContext::Made{});
        }
        if (into.made) {
            into.pixels.giveBackMemory();
            into.pixels = Image(1, 1);
        }
    }
};

Rebuilding rebuildingOf(const Texture& texture) {
    const Size reduced = texture.pixelSize();
    const std::size_t bytes = std::size_t{4} * truncateToInt(reduced.width) * truncateToInt(reduced.height);
    return {.source = texture.source(),
            .whole = texture.size(),
            .reduced = reduced,
            .coverage = texture.coverage(),
            .isMadeApart = bytes >= kMadeApartBytes && UploadContext::isOpen()};
}

}  // namespace

/// Once: a texture that is drawn again while a worker is at it waits for the same pixels.
void Texture::startRebuilding() {
    if (std::exchange(isRebuilding_, true)) {
        return;
    }
    // Shared between the worker and the UI thread, which takes it over once the worker is done.
    const auto rebuilt = std::make_shared<Rebuilt>();
    // Pixels decoded from what the texture keeps, or from its source, and reduced if they are larger.
    const std::size_t reduced = byteSize();
    const std::size_t decodedBytes = encoded_ ? Image::declaredPixelBytes(*encoded_) : 0;
    const std::size_t decoded = decodedBytes != 0 ? decodedBytes : std::size_t{4} * width_ * height_;
    Workers::runInTurn([rebuilt, rebuild = rebuildingOf(*this)] { rebuild(*rebuilt); },
                       [rebuilt, texture = WeakPtr<Texture>(this)] {
                           if (const RefPtr<Texture> held = texture.lock()) {
                               held->isRebuilding_ = false;
                               held->takeBack(std::move(rebuilt->pixels), std::move(rebuilt->made));
                           } else {
                               UploadContext::release(std::move(rebuilt->made));
                               letGoOf(std::move(rebuilt->pixels));
                           }
                       },
                       decoded == reduced ? decoded : decoded + reduced);
}

unsigned Texture::useWaitingForPixels() {
    if (storage_.isEmpty() && rebuild_ == Rebuild::OnWorker) {
        Rebuilt rebuilt;
        Workers::runAndWait([&rebuilt, rebuild = rebuildingOf(*this)] { rebuild(rebuilt); });
        // A worker that a frame set to it may still be at it: what it makes finds the pixels in place.
        takeBack(std::move(rebuilt.pixels), std::move(rebuilt.made));
    }
    fillBands(/*isAll=*/true);
    return use();
}

void Texture::takeBack(Image pixels, UploadContext::Made made) {
    if (made) {
        takeUploaded(made);
    } else {
        takeRebuiltPixels(std::move(pixels));
    }
}

void Texture::takeRebuiltPixels(Image pixels) {
    if (!storage_.isEmpty()) {
        letGoOf(std::move(pixels));
        return;
    }
    placeArrived(std::move(pixels));
    TextureResidency::get().markWanted(place_);
    TextureResidency::get().wantFrame();
}

void Texture::takeUploaded(UploadContext::Made& made) {
    const unsigned name = storage_.isEmpty() ? UploadContext::take(made) : 0;
    if (name == 0) {
        // It has its pixels already, or the window's context is another than the one that it was made for:
        // drawn again, it starts anew then.
        UploadContext::release(std::move(made));
        return;
    }
    clampToEdge();
    TextureResidency::get().makeRoom(*this, /*canReuse=*/false);
    adopt({.name = name, .uploaded = std::move(made)});
    TextureResidency::get().markWanted(place_);
    TextureResidency::get().wantFrame();
}

}  // namespace engine
