#pragma once

#include "engine/widgets/button.h"

namespace velunar {

/// A picture button from which a tap sends out a faint copy of the picture that grows and fades.
class ButtonCoolEffect : public engine::Button {
public:
    static ButtonCoolEffect* create(const Pictures& pictures = {});

    /// The effect comes with the listener: a button that nobody listens to has none.
    void addTouchEventListener(engine::TouchListener listener) override;

private:
    void releaseGhost();
};

}  // namespace velunar
