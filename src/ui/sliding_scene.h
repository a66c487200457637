#pragma once

#include <string>

#include "ui/base_scene.h"

namespace velunar {

/// A screen that slides in from the bottom, over the stack. It keeps every touch from what lies beneath,
/// and closes on the back key or on the cross in its top panel.
class SlidingScene : public VelunarBaseScene {
public:
    /// Slides out and leaves the parent. Only the first call counts.
    void close();
    bool isClosing() const { return isClosing_; }

    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    /// Takes the place of the base screen's `init`. The slide starts when the screen comes on stage.
    bool initWithTitle(const std::string& title);

    /// Called once, before the screen slides out.
    virtual void onClose() {}

private:
    void addCloseButton();

    bool isClosing_ = false;
};

}  // namespace velunar
