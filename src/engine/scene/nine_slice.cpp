/*
 * Draws a picture as a grid of nine cells, each showing one ninth of the texture. The grid is
 * worked out from the content size at every draw, so resizing needs no other step.
 */
#include "engine/scene/nine_slice.h"

#include <algorithm>
#include <array>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

NineSlice* NineSlice::create(const std::string& path) {
    Texture* texture = TextureCache::get().load(path);
    if (!texture) {
        return nullptr;
    }
    // Reached only with a loaded texture, so a failed load leaves no node behind.
    NineSlice* slice = create();
    slice->setTexture(texture);
    slice->setContentSize(texture->size());
    return slice;
}

NineSlice* NineSlice::create(const std::string& path, Size size) {
    NineSlice* slice = create(path);
    if (slice) {
        slice->setContentSize(size);
    }
    return slice;
}

NineSlice::NineSlice() {
    setAnchor(anchor::kCenter);
}

void NineSlice::draw(Renderer& renderer, const Transform& transform) const {
    if (!texture_) {
        return;
    }
    const Size third = texture_->size() / 3;
    // One factor serves both axes, which keeps the corners in proportion. With thirds of 10 by 10
    // and a size of 15 by 40, it is 0.75: the corners become 7.5 wide and the middle column has no
    // width.
    const Size corner = third * std::min({1.0F, width() / (2 * third.width), height() / (2 * third.height)});
    const std::array xs{0.0F, corner.width, width() - corner.width, width()};
    const std::array ys{0.0F, corner.height, height() - corner.height, height()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            // Row 0 is the bottom one in the node and takes row 2 of the texture.
            renderer.drawPicture(transform, cell, {third.at({column, 2 - row}), third}, tint(),
                                 {.texture = texture_});
        }
    }
}

}  // namespace engine
