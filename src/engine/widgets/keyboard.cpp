/*
 * Routes typing to the focused edit box. The focus is a weak pointer, while receiver() holds the
 * box strongly for as long as it handles the input.
 */
#include "engine/widgets/keyboard.h"

#include "engine/base/immortal.h"
#include "engine/widgets/edit_box.h"

namespace engine {

Keyboard& Keyboard::get() {
    static Immortal<Keyboard> keyboard;
    return *keyboard;
}

void Keyboard::type(std::string_view text) {
    if (const RefPtr<EditBox> box = receiver()) {
        box->insert(text);
    }
}

void Keyboard::press(EditKey key) {
    if (const RefPtr<EditBox> box = receiver()) {
        box->press(key);
    }
}

void Keyboard::setFocus(EditBox* box) {
    if (box == focus()) {
        return;
    }
    if (const RefPtr<EditBox> former = std::exchange(focus_, box).lock()) {
        former->setEditing(false);
    }
    // Ending the former editing may have moved the focus again, and a box that has lost it must
    // not start editing.
    if (box && box == focus()) {
        box->setEditing(true);
    }
}

EditBox* Keyboard::focus() const {
    return focus_.get();
}

RefPtr<EditBox> Keyboard::receiver() const {
    return focus() && focus()->isShown() ? focus() : nullptr;
}

}  // namespace engine
