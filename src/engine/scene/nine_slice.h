#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture cut into thirds both ways, of which the corners keep their size and the rest stretches to the
/// content size. Corners that do not fit shrink, in proportion. Anchored at its centre.
class NineSlice : public Node {
public:
    /// Empty: it draws nothing until it gets a texture.
    static NineSlice* create() { return make<NineSlice>(); }

    /// Of the picture's own size. Null, with a line in the log, if the picture cannot be loaded.
    static NineSlice* create(const std::string& path);
    static NineSlice* create(const std::string& path, Size size);

    NineSlice();

    /// Keeps the content size.
    void setTexture(Texture* texture) { change(texture_, texture); }
    Texture* texture() const { return texture_; }

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
