#include "engine/graphics/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/graphics/driver_warm_up.h"
#include "engine/graphics/texture_bands.h"

namespace engine {
namespace {

void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

Rect fitCentered(Size content, Size frame) {
    const float scale = std::min(frame.width / content.width, frame.height / content.height);
    const Size size{std::round(content.width * scale), std::round(content.height * scale)};
    const Vec2 margin = frame.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

/// Without a graphics processor, Mesa's rasteriser spreads every frame over all the cores. Beyond two
/// threads that costs more processor time than it saves: a film took a tenth more of a core with fifteen.
/// Two still draw a full 720p frame in a fraction of a frame interval. Mesa reads the limit once, as it
/// sets up the rasteriser for the display, so it is in the environment only while the window opens:
/// programs that the application starts, such as a browser for a link, keep their own defaults. A value
/// that the environment already has wins, and stays.
class RasteriserThreads {
public:
    RasteriserThreads() : isOurs_(std::getenv(kName) == nullptr) {
        if (isOurs_) {
            setenv(kName, "2", 1);
        }
    }
    ~RasteriserThreads() {
        if (isOurs_) {
            unsetenv(kName);
        }
    }
    RasteriserThreads(const RasteriserThreads&) = delete;
    RasteriserThreads& operator=(const RasteriserThreads&) = delete;

private:
    static constexpr char kName[] = "LP_NUM_THREADS";
    bool isOurs_;
};

}  // namespace

Window::Options& Window::options() {
    static Immortal<Options> options;
    return *options;
}

std::unique_ptr<Window> Window::open(const std::string& title) {
    const Options& wanted = options();
    const RasteriserThreads threads;  // until the contexts exist, the workers' included
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // The picture library readies its writers on first use, which two workers must not do at once.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        requestSurface(wanted.surface);
        window = SDL_CreateWindow((title.empty() ? wanted.title : title).c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, truncateToInt(wanted.visibleSize.width),
                                  truncateToInt(wanted.visibleSize.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    }
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        logLine("cannot open a window: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, context, wanted.visibleSize));
}

Window::Window(SDL_Window* window, void* context, Size visibleSize)
    : window_(window), context_(context), visibleSize_(visibleSize), uploads_(UploadContext::open()) {
    // The renderer belongs to the first window's context, as a process keeps its first window.
    static bool isWarmedUp = false;
    if (!std::exchange(isWarmedUp, true)) {
        warmUpPictureDrawing();
    }
}

Window::~Window() {
    TextureBands::freeDropped();  // their names mean nothing to the next context
    uploads_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::resize(Size pixels) {
    SDL_SetWindowSize(window_, truncateToInt(pixels.width), truncateToInt(pixels.height));
}

Rect Window::viewport() const {
    return fitCentered(visibleSize_, frameSize());
}

Vec2 Window::toVisible(Vec2 windowPoint) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect shown = fitCentered(visibleSize_, {width, height});
    const Vec2 inShown = Vec2{windowPoint.x, height - windowPoint.y} - shown.origin;
    return inShown * (visibleSize_.width / std::max(shown.size.width, 1.0F));
}

bool Window::waitForEvent(std::chrono::milliseconds timeout) {
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count())) == 1;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
