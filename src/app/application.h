#pragma once

#include "engine/scene/application.h"

namespace velunar {

/// Answers the host's lifecycle. Nothing here waits for the server's replies.
class VelunarApplication : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

/// Hands the version that the host reports to the controller; an empty one if it reports none.
void setAppVersionAndroid();

}  // namespace velunar
