#pragma once

#include <functional>
#include <string>

#include "engine/scene/sprite.h"

namespace engine {
struct HttpResponse;
}

namespace velunar {

/// A sprite that fetches its own picture, from the texture cache or else from the network.
class SpriteUrl : public engine::Sprite {
public:
    /// Called once, also when the download fails or is no picture: `isLoaded` tells which. A sprite that
    /// is gone by then calls nothing.
    using Listener = std::function<void(SpriteUrl* sprite)>;

    static SpriteUrl* create() { return engine::make<SpriteUrl>(); }

    /// Null for an empty URL.
    template <typename Target, typename Member>
    static SpriteUrl* create(const std::string& url, Target* target, Member callback) {
        SpriteUrl* sprite = create();
        return sprite->initWithUrl(url, target, callback) ? sprite : nullptr;
    }

    /// False for an empty URL. For a cached picture the listener is called before this returns.
    bool initWithUrl(const std::string& url, Listener listener);

    /// The same with a member function of `target`, which is not held.
    template <typename Target, typename Member>
    bool initWithUrl(const std::string& url, Target* target, Member callback) {
        return initWithUrl(url, engine::whileAlive(target, callback));
    }

    /// False for null.
    bool initWithCachedTexture(engine::Texture* texture);

    bool isLoaded() const { return loaded_; }

    /// From now on the picture's longer side is scaled to that side of `size`.
    void setSize(engine::Size size);

    /// Forgets the listener.
    void reset() { listener_ = nullptr; }

    void startDownloading();

    /// Without a response or a URL, the listener gets null. A picture is decoded by a worker, and the
    /// listener hears of it in a later frame; the body is taken over.
    void onImageDownloaded(engine::HttpResponse* response);

private:
    void fitToSize();
    void report(SpriteUrl* result);

    std::string url_;  // also the key in the texture cache
    Listener listener_;
    bool loaded_ = false;
    engine::Size fitSize_;
};

}  // namespace velunar
