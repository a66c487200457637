#pragma once

#include <string>
#include <string_view>

#include "engine/scene/label.h"
#include "engine/widgets/keyboard.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Hears of what the user does with an edit box.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

/// A text field without a background of its own. A tap starts the editing. Anchored at its centre.
///
/// The keyboard is a real one: it predicts nothing and has no layouts, so a field needs no hints for it.
class EditBox : public Widget {
public:
    enum class Mode {
        SingleLine,  ///< Enter ends the editing
        Password,    ///< a single line shown as dots
        MultiLine,   ///< wraps, and Enter starts a new line
    };

    static EditBox* create(Size size, Mode mode = Mode::SingleLine);

    explicit EditBox(Mode mode);

    /// Fires no event.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }

    /// An empty `fontFile` is the default font.
    void setTextStyle(const std::string& fontFile, double fontSize, Color3B color);

    /// Shown while the text is empty.
    void setPlaceholder(const std::string& text, const std::string& fontFile, double fontSize,
                        Color3B color = kPlaceholderGrey);

    /// The delegate outlives the box's time on stage, as a screen that holds the box does.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    /// May be called before the box is on stage. Leaving the stage ends the editing.
    void openKeyboard() { Keyboard::get().setFocus(this); }
    void closeKeyboard();
    bool isEditing() const { return Keyboard::get().focus() == this; }

    void setContentSize(Size size) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override { closeKeyboard(); }

private:
    friend class Keyboard;

    static constexpr Color3B kPlaceholderGrey{150, 150, 150};

    void setEditing(bool editing);
    void insert(std::string_view text);
    void press(EditKey key);
    void replace(std::size_t begin, std::size_t end, std::string_view text);
    void moveCursor(std::size_t offset);

    std::string shownText(std::size_t length) const;
    Rect caretAt(std::size_t offset) const;
    std::size_t offsetNear(Vec2 point) const;
    void refresh();

    Mode mode_;
    std::string text_;
    std::size_t cursor_ = 0;  // in bytes
    Vec2 scroll_;             // how far the text is pushed left and up to keep the caret in view
    EditBoxDelegate* delegate_ = nullptr;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
};

}  // namespace engine
