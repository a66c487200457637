/*
 * Lists the textures that hold storage from least to most recently drawn and counts their bytes,
 * so that room can be made from the front. `makeRoom` belongs before the newcomer's `enter`, as it
 * adds the newcomer's bytes to the count itself.
 */
#include "engine/graphics/texture_residency.h"

#include <utility>

#include "engine/base/immortal.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr std::uint64_t kFramesUntilStale = 120;

}  // namespace

TextureResidency& TextureResidency::get() {
    static Immortal<TextureResidency> instance;
    return *instance;
}

TextureResidency::Place TextureResidency::enter(Texture& texture, std::size_t bytes) {
    bytes_ += bytes;
    // One frame back, so it can still be evicted in this frame, yet is far from stale.
    return byLastUse_.insert(byLastUse_.end(), {.texture = &texture, .lastDrawnFrame = frame_ - 1});
}

void TextureResidency::leave(Place place, std::size_t bytes) {
    byLastUse_.erase(place);
    bytes_ -= bytes;
}

void TextureResidency::markDrawn(Place place) {
    // Moves the node itself, so the texture's `Place` stays valid.
    byLastUse_.splice(byLastUse_.end(), byLastUse_, place);
    place->lastDrawnFrame = frame_;
}

TextureStorage TextureResidency::makeRoom(const Texture& newcomer, bool canReuse) {
    // Tried even when the budget has room left.
    if (Texture* stale = canReuse ? findStale(newcomer.pixelSize()) : nullptr) {
        return stale->releaseStorage();
    }
    const std::size_t needed = newcomer.byteSize();
    TextureStorage reusable;
    for (auto next = byLastUse_.begin();
         next != byLastUse_.end() && bytes_ + needed > Texture::kBudgetBytes;) {
        // Steps on first, because giving up storage erases this entry. If the rest have no source
        // or were drawn in this frame, the loop ends over budget.
        const auto [texture, lastDrawnFrame] = *next++;
        if (!texture->source_ || lastDrawnFrame == frame_) {
            continue;
        }
        if (canReuse && reusable.isEmpty() && texture->pixelSize() == newcomer.pixelSize()) {
            reusable = texture->releaseStorage();
        } else {
            texture->dropStorage();
        }
    }
    return reusable;
}

FrameWanted TextureResidency::takeFrameWanted() {
    return std::exchange(frameWanted_, {});
}

Texture* TextureResidency::findStale(Size size) const {
    for (const auto& [texture, lastDrawnFrame] : byLastUse_) {
        // The first entry that is not stale ends the search: 120 frames undrawn is not stale, 121
        // is.
        if (frame_ - lastDrawnFrame <= kFramesUntilStale) {
            break;
        }
        if (texture->source_ && texture->pixelSize() == size) {
            return texture;
        }
    }
    return nullptr;
}

}  // namespace engine
