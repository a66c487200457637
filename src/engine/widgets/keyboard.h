#pragma once

#include <string_view>

#include "engine/base/ref.h"

namespace engine {

class EditBox;

/// The keys that edit without typing a character.
enum class EditKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter };

/// Takes typing from the host to the one edit box that is being edited, if that can be seen.
class Keyboard {
public:
    static Keyboard& get();

    /// Typed or pasted UTF-8.
    void type(std::string_view text);
    void press(EditKey key);

    /// Null ends the editing.
    void setFocus(EditBox* box);
    EditBox* focus() const;

private:
    RefPtr<EditBox> receiver() const;

    WeakPtr<EditBox> focus_;
};

}  // namespace engine
