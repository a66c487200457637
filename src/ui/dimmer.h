#pragma once

#include <functional>

#include "engine/scene/layer.h"

namespace velunar {

/// The black veil between a popup's panel and the screen. It starts clear, and is a child of the popup.
class Dimmer : public engine::ColorLayer {
public:
    static constexpr double kSeconds = 0.4;

    static Dimmer* create() { return engine::make<Dimmer>(); }

    Dimmer();

    /// Darkens the screen while `panel` grows out of its anchor to full size.
    void growIn(engine::Node& panel, double seconds = kSeconds, std::function<void()> onGrown = {});

    /// Clears while `panel` shrinks away, and then removes the popup. It ends whatever else the panel was
    /// doing, so a second call starts over.
    void shrinkOut(engine::Node& panel);
};

}  // namespace velunar
