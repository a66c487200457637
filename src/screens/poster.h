#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace velunar {

class SpriteUrl;

/// A title's poster, stretched to the node's size. The picture comes from memory, the image cache or the
/// network; until it does, and if it never does, the node is transparent. Anchored at its lower-left corner.
class Poster : public engine::Node {
public:
    static constexpr float kHeightPerWidth = 1.5F;

    static Poster* create(std::string url, float width) {
        return engine::make<Poster>(std::move(url), width);
    }

    Poster(std::string url, float width);

private:
    void readStored(SpriteUrl* sprite);
    void download(SpriteUrl* sprite);
    /// `downloaded`: the bytes of the picture, for the image cache to keep.
    void previewImageDownloaded(SpriteUrl* sprite, std::shared_ptr<const std::string> downloaded);
    void showPreviewImage(SpriteUrl* sprite);

    std::string url_;
};

}  // namespace velunar
