/*
 * Opens a balloon in two stages: the frame that setBackground makes starts at scale zero and is
 * grown by the dimmer, and the content stays hidden until that has finished. setBackground has to
 * come before open, which works on that frame.
 */
#include "ui/center_baloon.h"

#include "engine/actions/actions.h"
#include "engine/scene/nine_slice.h"
#include "ui/dimmer.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;

bool CenterBaloon::init() {
    coverScreen();
    return true;
}

void CenterBaloon::setBackground(const std::string& picture) {
    setBackground(Layout::create());
    // If no sprite can be made, the frame stays empty.
    if (NineSlice* sprite = NineSlice::create(picture)) {
        addAt(*_frame, sprite, anchor::kBottomLeft, {});
    }
}

void CenterBaloon::setBackground(Layout* layout) {
    _frame = addCentered(*this, layout);
    _frame->setScale(0);
}

void CenterBaloon::open(const Size& size, Layout* content) {
    IBaloon::open(size, content);
    setTouchEnabled(true);
    _frame->setContentSize(size);
    addCentered(*_frame, content)->setVisible(false);

    // As an action, so that it waits until the balloon is on stage.
    _frame->runAction(act::call([this] { notify(_start_open_func); }));
    // The callback shares ownership of the content, which therefore lives until the growth is
    // over.
    _dimmer->growIn(*_frame, kOpenSeconds, [this, content = RefPtr(content)] {
        content->setVisible(true);
        notify(_opened_func);
    });
}

}  // namespace velunar
