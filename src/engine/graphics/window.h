#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/graphics/upload_context.h"

struct SDL_Window;

namespace engine {

/// Bits per channel and buffer of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// The window with its OpenGL ES context, and the context in which workers make large textures. A process
/// opens one and keeps it; the first has the driver build its code for drawing pictures before any frame
/// (`warmUpPictureDrawing`).
class Window {
public:
    struct Options {
        std::string title;
        Size visibleSize{1280, 720};
        SurfaceAttributes surface;
    };

    /// What `open` goes by; the host fills it in before the application launches.
    static Options& options();

    /// Null, with one line in the log, when there is no display. An empty `title` keeps that of the options.
    static std::unique_ptr<Window> open(const std::string& title);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In points; fixed for the run.
    Size visibleSize() const { return visibleSize_; }

    /// In pixels; follows the user's resizing.
    Size frameSize() const;
    /// As the user does; the visible area stays as it is, scaled and letterboxed.
    void resize(Size pixels);

    /// The pixels that show the visible area: as large as fits, and centred.
    Rect viewport() const;

    /// From the window's own coordinates, whose y points down, to points of the visible area.
    Vec2 toVisible(Vec2 windowPoint) const;

    /// Blocks until the host has an event to handle or `timeout` has passed; true if it has one.
    static bool waitForEvent(std::chrono::milliseconds timeout);

    void present();
    SDL_Window* handle() const { return window_; }

private:
    Window(SDL_Window* window, void* context, Size visibleSize);

    SDL_Window* window_;
    void* context_;
    Size visibleSize_;
    std::unique_ptr<UploadContext> uploads_;  // closed before the context
};

}  // namespace engine
