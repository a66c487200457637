#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/sliding_scene.h"

namespace velunar {

/// Where the user writes to the service. It stays open until the message is uploaded or queued.
class FeedbackScene : public SlidingScene, public engine::EditBoxDelegate {
public:
    bool init() override;

    void sendFeedback(engine::Widget* sender, engine::TouchPhase phase);

    void editBoxEditingDidBegin(engine::EditBox* field) override { closeKeyboardsExcept(field); }

protected:
    void onClose() override { closeKeyboardsExcept(nullptr); }

private:
    engine::EditBox* addField(engine::Node& frame, engine::EditBox::Mode mode);
    void closeKeyboardsExcept(const engine::EditBox* kept);

    engine::EditBox* email_ = nullptr;
    engine::EditBox* message_ = nullptr;
};

}  // namespace velunar
