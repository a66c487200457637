#pragma once

#include "account/email_form_scene.h"

namespace velunar {

/// Signs in with an address and a password. It checks neither: the server's answer decides.
class VelunarLoginEmailScene : public EmailFormScene {
public:
    bool init() override;

    void startLogin(engine::Widget* sender, engine::TouchPhase phase);

private:
    engine::EditBox* email_ = nullptr;
    engine::EditBox* password_ = nullptr;
};

}  // namespace velunar
