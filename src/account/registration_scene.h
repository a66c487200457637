#pragma once

#include "account/email_form_scene.h"

namespace velunar {

/// Makes an account from an address alone; the server mails the password.
class VelunarLoginRegistrationScene : public EmailFormScene {
public:
    bool init() override;

    void startRegistration(engine::Widget* sender, engine::TouchPhase phase);

private:
    engine::EditBox* email_ = nullptr;
};

}  // namespace velunar
