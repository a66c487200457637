#pragma once

#include "engine/widgets/layout.h"

namespace velunar {

class Dimmer;

/// A popup over the whole screen that tells the taps on its content from those beside it.
///
/// It can outlive the screen that opened it: wrap a callback that reaches that screen in
/// `engine::whileAlive`.
class ZudedeVuvorodBasePopup : public engine::Layout {
public:
    /// `opener`, which may be null, is only passed on to `initUI`.
    virtual bool init(engine::Ref* opener);
    virtual void initUI(engine::Ref* /*opener*/) {}

    virtual void hitInContentRect() {}
    virtual void hitOutContentRect() {}

    void touchEvent(engine::Widget* sender, engine::TouchPhase phase);

    /// Takes the place and the size that `node` has now, so call it before `growIn`.
    void setContentRect(const engine::Node* node);

protected:
    /// Call it before adding what is to stay bright.
    void addDimmer();

    /// Dims the screen while `panel` grows out of its anchor.
    void growIn(engine::Node& panel);

    /// Gives up the back key and the taps beside the content, shrinks `panel` away and removes the popup.
    /// Only the first call counts.
    void shrinkOut(engine::Node& panel);
    bool isClosing() const { return isClosing_; }

private:
    engine::Rect contentRect_;
    Dimmer* dimmer_ = nullptr;
    bool isClosing_ = false;
};

}  // namespace velunar
