#pragma once

#include "engine/graphics/window.h"

namespace engine {

/// What the host tells the program, in this order: it asks for the surface, launches it, and then reports
/// any number of trips to the background and back.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;

    /// Opens the window if the stage has none, and builds the first scene. False ends the run.
    virtual bool onLaunch() = 0;

    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
