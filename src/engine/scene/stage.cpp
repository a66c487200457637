#include "engine/scene/stage.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/base/ui_thread.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/window.h"
#include "engine/scene/painter.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// After a stall, such as a blocking transfer, animations go on from where they were instead of jumping.
constexpr double kLongestFrame = 0.25;

// Merely waking for every frame costs a few percent of a core. So after a while without drawing, tasks or
// input, frames come slowly; input still gets one at once.
constexpr std::chrono::seconds kQuietBeforeResting{1};
constexpr std::chrono::milliseconds kRestingInterval{100};

// Past this, in seconds, without a picture, a video that sets the pace of drawing holds no change back.
constexpr double kLongestWaitForPicture = 0.25;

// Seconds from a touch within which what starts still answers it. A single tap shows its effect only once
// it is clear that no second tap follows, half a second later.
constexpr double kLongestResponseDelay = 1;

}  // namespace

Stage& Stage::get() {
    static Immortal<Stage> stage;
    return *stage;
}

Stage::Stage() : overlay_(makeRef<Node>()) {}

Stage::~Stage() = default;

void Stage::setWindow(std::unique_ptr<Window> window) {
    window_ = std::move(window);
    overlay_->setContentSize(visibleSize());
    overlay_->enter();
    lastUpdate_ = Clock::now();
}

void Stage::setScene(Node* scene) {
    if (const RefPtr<Node> former = std::exchange(scene_, scene)) {
        former->exit();
        keepUntilFrameEnd(former);
    }
    if (scene_) {
        scene_->enter();
    }
    requestRedraw();
}

void Stage::startAnimation() {
    isAnimating_ = true;
    lastUpdate_ = Clock::now();
    requestRedraw();
}

void Stage::run(const std::function<bool()>& handleEvents) {
    using std::chrono::steady_clock;
    steady_clock::time_point nextFrame = steady_clock::now();
    steady_clock::time_point lastActivity = nextFrame;
    while (handleEvents()) {
        const bool hadTasks = UiThread::waitForTask({});
        const std::uint64_t framesBefore = framesDrawn_;
        update();
        draw();
        const steady_clock::time_point now = steady_clock::now();
        if (hadTasks || framesDrawn_ != framesBefore) {
            lastActivity = now;
        }
        if (now - lastActivity < kQuietBeforeResting) {
            const std::chrono::duration<double> interval(frameInterval_);
            nextFrame = std::max(nextFrame + std::chrono::round<steady_clock::duration>(interval), now);
            std::this_thread::sleep_until(nextFrame);
        } else if (Window::waitForEvent(kRestingInterval)) {
            lastActivity = steady_clock::now();
        }
    }
}

void Stage::update() {
    UiThread::runPosted();
    if (const FrameWanted wanted = Texture::takeFrameWanted()) {
        requestRedraw();
        isResponseDue_ = isResponseDue_ || wanted.isPlacing;
    }
    const double now = Clock::now();
    const double elapsed = std::clamp(now - std::exchange(lastUpdate_, now), 0.0, kLongestFrame);
    if (isAnimating_) {
        Scheduler::get().advance(static_cast<float>(elapsed));
    } else if (window_) {
        // No frame gives back what pictures let go of meanwhile, and the background may last for hours.
        Texture::freeWithoutFrame();
    }
    releaseFrameObjects();
    TextureCache::get().trim();
}

void Stage::requestPacedRedraw() {
    needsRedraw_ = true;
    isPictureDue_ = true;
    lastPictureAt_ = Clock::now();
}

bool Stage::isWaitingForPicture() const {
    return pacingSources_ > 0 && !isPictureDue_ && !isResponseDue_ &&
           Clock::now() - lastPictureAt_ < kLongestWaitForPicture;
}

Stage::TouchResponse::TouchResponse(std::optional<double> touchedAt) : outer_(get().answeredTouch_) {
    if (touchedAt) {
        get().answeredTouch_ = touchedAt;
    }
}

Stage::TouchResponse::~TouchResponse() {
    get().answeredTouch_ = outer_;
}

std::optional<double> Stage::touchToAnswer() const {
    if (answeredTouch_ && Clock::now() - *answeredTouch_ <= kLongestResponseDelay) {
        return answeredTouch_;
    }
    return std::nullopt;
}

void Stage::draw() {
    if (!window_ || !isAnimating_ || !needsRedraw_ || isWaitingForPicture()) {
        return;
    }
    needsRedraw_ = false;
    isPictureDue_ = false;
    isResponseDue_ = false;
    paint();
    Renderer::get().popTarget();
    window_->present();
    ++framesDrawn_;
}

Image Stage::capture() {
    paint();
    Image picture = Renderer::get().readPixels();
    Renderer::get().popTarget();
    return picture;
}

Image Stage::captureWindow() {
    paint();
    Image picture = Renderer::get().readPixels({{}, window_->frameSize()});
    Renderer::get().popTarget();
    return picture;
}

/// Leaves the window as the renderer's target.
void Stage::paint() {
    Texture::startFrame();
    Renderer::get().pushTarget({.viewport = window_->viewport(),
                                .extent = window_->visibleSize(),
                                .frameSize = window_->frameSize()});
    Renderer::get().clear(kBlack);
    if (scene_) {
        Painter::paintTree(*scene_);
    }
    Painter::paintTree(*overlay_);
}

Size visibleSize() {
    const Window* window = Stage::get().window();
    return window ? window->visibleSize() : Window::options().visibleSize;
}

}  // namespace engine
