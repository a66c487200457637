/*
 * Lets the application steer video players that lie in the stage's overlay. The constructor
 * registers the methods by name; apart from creation and removal they go through defineOnView,
 * which turns an index into a View. A View remembers its rectangle and whether it fills the
 * screen, and layOut applies the two to the player. Events travel the other way through report,
 * under the same index.
 */
#include "host/video_views.h"

#include <algorithm>

#include "engine/graphics/window.h"
#include "engine/scene/stage.h"
#include "host/milliseconds.h"

namespace host {
using namespace engine;

namespace {

constexpr int kSourceIsFile = 0;
constexpr int kLeftFullScreenEvent = 1000;

void report(int index, int event) {
    bridge::callNative(host_class::kVideo, "nativeExecuteVideoCallback", index, event);
}

/// From pixels of the frame buffer, counted from its top-left corner, to the visible area.
Rect toVisibleRect(int left, int top, int width, int height) {
    // The frame buffer counts y downwards and the scene upwards, so the bottom edge is frame
    // height - top - height. In a frame 720 high, with a viewport 1280 wide at the origin and a
    // visible width of 640, the scale is 0.5: left 100, top 50, 200x100 has its corner at (100,
    // 570) and becomes (50, 285), 100x50.
    const Window& window = *Stage::get().window();
    const Rect viewport = window.viewport();
    // The lower bound of 1 avoids a division by zero while the viewport has no width.
    const float pointsPerPixel = window.visibleSize().width / std::max(viewport.size.width, 1.0F);
    const Vec2 corner = Vec2{left, window.frameSize().height} - Vec2{0, top} - Vec2{0, height};
    return {(corner - viewport.origin) * pointsPerPixel, Size{width, height} * pointsPerPixel};
}

}  // namespace

VideoViews::VideoViews() : HostClass(host_class::kVideo) {
    define("createVideoWidget", [this] { return create(); });
    define("removeVideoWidget", [this](int index) { remove(index); });
    defineLayout();
    definePlayback();
}

VideoViews::~VideoViews() {
    // remove() erases the entry, so the loop takes the first one afresh each time instead of
    // keeping an iterator.
    while (!views_.empty()) {
        remove(views_.begin()->first);
    }
}

template <typename Result, typename... Arguments>
void VideoViews::defineOnView(const char* name, Result (*function)(View&, Arguments...)) {
    define(name, [this, function](int index, Arguments... arguments) {
        const auto found = views_.find(index);
        // For an unknown index a getter answers with a value-initialised result, such as 0, and a
        // void method does nothing.
        return found == views_.end() ? Result() : function(found->second, arguments...);
    });
}

void VideoViews::defineLayout() {
    // The unary plus turns the lambda into a plain function pointer. Without it the template could
    // not deduce Result and Arguments. The same holds for the definitions below.
    defineOnView(
        "setVideoRect", +[](View& view, int left, int top, int width, int height) {
            // The rectangle is stored even while the view fills the screen. layOut ignores it
            // until full screen ends, and then the latest one applies.
            view.rect = toVisibleRect(left, top, width, height);
            view.layOut();
        });
    defineOnView(
        "setFullScreenEnabled", +[](View& view, bool enabled, int /*width*/, int /*height*/) {
            view.isFullScreen = enabled;
            view.layOut();
        });
    defineOnView(
        "setVideoVisible", +[](View& view, bool visible) { view.player->setVisible(visible); });
    defineOnView(
        "setVideoKeepRatioEnabled", +[](View& view, bool keeps) { view.player->setKeepAspectRatio(keeps); });
    // Added again, it comes in front of the other views.
    defineOnView(
        "setUpper", +[](View& view) { Stage::get().overlay().addChild(view.player.get()); });
}

void VideoViews::definePlayback() {
    defineOnView(
        "setVideoUrl", +[](View& view, int kind, const std::string& source) {
            kind == kSourceIsFile ? view.player->setFileName(source) : view.player->setURL(source);
        });
    defineOnView(
        "startVideo", +[](View& view) { view.player->play(); });
    defineOnView(
        "pauseVideo", +[](View& view) { view.player->pause(); });
    defineOnView(
        "resumeVideo", +[](View& view) { view.player->resume(); });
    defineOnView(
        "stopVideo", +[](View& view) { view.player->stop(); });
    defineOnView(
        "seekVideoTo", +[](View& view, int time) { view.player->seekTo(toSeconds(time)); });
    defineOnView(
        "getDurationInMilliseconds", +[](View& view) { return toMilliseconds(view.player->duration()); });
    defineOnView(
        "getCurrentPlaybackTimeInMilliseconds",
        +[](View& view) { return toMilliseconds(view.player->currentTime()); });
    defineOnView(
        "getPlayableDurationInMilliseconds",
        +[](View& view) { return toMilliseconds(view.player->playableDuration()); });
}

int VideoViews::create() {
    // Indices are not reused after a removal, so a late call for a removed video cannot reach a
    // newer one.
    const int index = nextIndex_++;
    VideoPlayer* const player = Stage::get().overlay().addChild(VideoPlayer::create());
    player->addEventListener(
        [index](VideoPlayer*, VideoPlayer::Event event) { report(index, static_cast<int>(event)); });
    views_[index].player = player;
    return index;
}

void VideoViews::remove(int index) {
    // The entry leaves the map before the player leaves the scene, so a lookup made during the
    // removal no longer finds it. The extracted entry still holds a reference to the player until
    // the block ends.
    if (const auto entry = views_.extract(index)) {
        entry.mapped().player->removeFromParent();
    }
}

bool VideoViews::leaveFullScreen() {
    // Handles one view per call, the one with the lowest index if several fill the screen.
    const auto found =
        std::ranges::find_if(views_, [](const auto& entry) { return entry.second.isFullScreen; });
    if (found == views_.end()) {
        return false;
    }
    found->second.isFullScreen = false;
    found->second.layOut();
    // Reported last, when the view is already back in its rectangle. Nothing reads the entry
    // afterwards, so the application may remove the video in answer.
    report(found->first, kLeftFullScreenEvent);
    return true;
}

void VideoViews::View::layOut() const {
    const Rect area = isFullScreen ? Rect{{}, visibleSize()} : rect;
    player->place(anchor::kBottomLeft, area.origin);
    player->setContentSize(area.size);
}

}  // namespace host
