#pragma once

#include "ui/base_popup.h"

namespace engine {
class Texture;
}

namespace velunar {

/// Shows a still of a film enlarged, until a tap anywhere or the back key.
class ScreenPopup : public ZudedeVuvorodBasePopup {
public:
    static ScreenPopup* create(engine::Ref* opener) { return engine::makeAndInit<ScreenPopup>(opener); }

    void initUI(engine::Ref* opener) override;
    void hitOutContentRect() override { close(); }

    /// Call it once. It starts the opening animation.
    void setSprite(engine::Texture* texture);
    void close() { shrinkOut(*frame_); }

private:
    engine::Layout* frame_ = nullptr;
};

}  // namespace velunar
