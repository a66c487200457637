#pragma once

#include <string>

#include "core/error.h"
#include "engine/widgets/edit_box.h"
#include "ui/base_scene.h"

namespace velunar {

/// What the two e-mail screens share: a centred column that is filled from the top, and the wait for the
/// server. Each `gap` is the room above the new row, in points.
class EmailFormScene : public VelunarBaseScene {
protected:
    /// Takes the place of the base screen's `init`. Fields and the button are of `rowSize`.
    bool initForm(const std::string& title, engine::Size rowSize);

    /// A `wrapWidth` of 0 keeps the text on one line.
    void addPrompt(const std::string& text, float wrapWidth, float gap);
    engine::EditBox* addEmailField(float gap);
    engine::EditBox* addPasswordField(float gap);
    void addSubmitButton(const std::string& text, float gap, engine::TouchListener listener);

    struct Outcomes {
        Callback onOk;
        ErrorCallback onError;
    };

    /// Shows the loader and locks all input until one of the outcomes runs; they hold the screen meanwhile.
    /// Success runs `onSignedIn` and goes on to the catalogue. An error is shown, and the form stays as it
    /// is.
    Outcomes awaitServer(Callback onSignedIn);

private:
    engine::EditBox* addField(const std::string& placeholder, engine::EditBox::Mode mode, float gap);
    void addRow(engine::Node* row, float gap);
    void stopWaiting();

    engine::Size rowSize_;
    float columnBottom_ = 0;
};

}  // namespace velunar
