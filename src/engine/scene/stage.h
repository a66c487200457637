#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Image;
class Window;

/// Runs the scene: it owns the window, gives the nodes their time and draws a frame when something has
/// changed.
class Stage {
public:
    static Stage& get();

    Stage();
    ~Stage();

    /// Null until one is set.
    Window* window() const { return window_.get(); }
    void setWindow(std::unique_ptr<Window> window);

    /// The scene is on stage at once, and the former one is removed.
    void setScene(Node* scene);
    Node* runningScene() const { return scene_; }

    /// Above the scene, for drawing and for touches. The host keeps its own views here.
    Node& overlay() const { return *overlay_; }

    /// In seconds.
    void setFrameInterval(double interval) { frameInterval_ = interval; }

    /// While the animation is stopped no time passes and nothing is drawn, but posted tasks still run, and
    /// what pictures let go of is still freed, a frame's share in each `update`.
    void stopAnimation() { isAnimating_ = false; }
    void startAnimation();

    /// Runs frames at the frame interval for as long as `handleEvents`, called before each, answers true.
    void run(const std::function<bool()>& handleEvents);

    /// The first half of a frame: posted tasks, then the time that the clock says has passed.
    void update();

    /// The second half. Does nothing if nothing that can be seen has changed, or while the change waits
    /// for the picture of a video that sets the pace.
    void draw();

    void requestRedraw() {
        needsRedraw_ = true;
        isResponseDue_ = isResponseDue_ || answeredTouch_.has_value();
    }
    bool needsRedraw() const { return needsRedraw_; }
    /// Whether a change made now would alter when the next frame is drawn.
    bool isChangeNews() const { return !needsRedraw_ || (answeredTouch_ && !isResponseDue_); }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    /// While a video plays, its pictures set the pace: a change that nobody drives, such as a time text,
    /// the progress of a slider or a new subtitle line, waits for the next picture and is drawn with it,
    /// instead of costing a frame of its own. What answers a touch (see `TouchResponse`), and a picture that
    /// comes into place (see `Texture::takeFrameWanted`), are drawn at the frame interval all the same. Each
    /// `startPacing` is undone by one `stopPacing`. A source whose pictures stall holds a change back for a
    /// quarter of a second at most.
    void startPacing() { ++pacingSources_; }
    void stopPacing() { --pacingSources_; }
    /// A source that sets the pace has a new picture, to be drawn in this frame.
    void requestPacedRedraw();

    /// While one lives, the changes made answer a touch made at `touchedAt` (by the clock): a press, a
    /// drag, a scroll that glides on. The touch dispatcher opens one for each event, actions and scroll views
    /// for each step of what a touch set off. An empty `touchedAt` leaves things as they are. They nest.
    class TouchResponse {
    public:
        explicit TouchResponse(std::optional<double> touchedAt);
        ~TouchResponse();
        TouchResponse(const TouchResponse&) = delete;
        TouchResponse& operator=(const TouchResponse&) = delete;

    private:
        std::optional<double> outer_;
    };

    /// The touch that something starting now answers, if any: that of the response under way, unless it
    /// lies further back than a single tap takes to show its effect. So a tap answers for the slide that
    /// it sets off once no second tap has come, but not for what a timer started then does seconds later,
    /// such as bars that hide by themselves.
    std::optional<double> touchToAnswer() const;

    /// The picture as it is now: the visible area, or the whole window with the bars beside a letterboxed
    /// picture.
    Image capture();
    Image captureWindow();

private:
    void paint();
    bool isWaitingForPicture() const;

    std::unique_ptr<Window> window_;
    RefPtr<Node> scene_;
    RefPtr<Node> overlay_;
    double frameInterval_ = 1.0 / 60;
    double lastUpdate_ = 0;
    bool isAnimating_ = true;
    bool needsRedraw_ = true;
    std::uint64_t framesDrawn_ = 0;
    int pacingSources_ = 0;
    bool isPictureDue_ = false;
    double lastPictureAt_ = -1e9;          // by the clock
    std::optional<double> answeredTouch_;  // while a `TouchResponse` lives
    bool isResponseDue_ = false;           // a change that answers a touch or places a picture waits for none
};

/// The size of the visible area, in points. Its lower-left corner is the origin of world space.
Size visibleSize();

}  // namespace engine
