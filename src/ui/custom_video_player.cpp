/*
 * Ties a widget in the scene to a numbered video view of the host. Commands go out through
 * CustomVideoPlayerJNI with the player's index, and events come back to routeHostEvent, which
 * looks up the player by that index and hands them to onPlayEvent. The constructor obtains the
 * index and registers the player; the destructor undoes both. No setter moves the view: draw works
 * out its rectangle and sends it on a change.
 */
#include "ui/custom_video_player.h"

#include <map>

#include "engine/base/immortal.h"
#include "engine/bridge/bridge.h"
#include "engine/graphics/window.h"
#include "engine/scene/stage.h"

namespace velunar {
using namespace engine;

namespace {

using Host = CustomVideoPlayerJNI;

constexpr int kLeftFullScreenEvent = 1000;

// The references are weak, so being listed here does not keep a player alive.
std::map<int, WeakPtr<CustomVideoPlayer>>& playersByIndex() {
    static Immortal<std::map<int, WeakPtr<CustomVideoPlayer>>> players;
    return *players;
}

void routeHostEvent(int index, int event) {
    const auto entry = playersByIndex().find(index);
    // Holds a strong reference during the call, so the player survives a listener that drops the
    // last other one. An event for an unknown index is ignored.
    if (const RefPtr player = entry == playersByIndex().end() ? nullptr : entry->second.get()) {
        player->onPlayEvent(event);
    }
}

/// In pixels of the frame buffer, with the origin at its top-left corner and y pointing down.
Rect frameRectOf(const Node& node) {
    // Both corners are measured from the centre of the visible area, scaled to pixels and placed
    // around the centre of the frame. In a frame of 1000 by 600 at 2 pixels a point, a node of 200
    // by 100 points in the middle has corners at -200, -100 and 200, 100, which gives left 300,
    // top 200 and a size of 400 by 200.
    const Window& window = *Stage::get().window();
    const float pixelsPerPoint = window.viewport().size.width / window.visibleSize().width;
    const Vec2 lowerLeft = (node.toWorld({}) - window.visibleSize().center()) * pixelsPerPoint;
    const Vec2 upperRight =
        (node.toWorld({node.width(), node.height()}) - window.visibleSize().center()) * pixelsPerPoint;
    const Vec2 diagonal = upperRight - lowerLeft;
    return {window.frameSize().center() + Vec2{lowerLeft.x, -upperRight.y}, {diagonal.x, diagonal.y}};
}

}  // namespace

CustomVideoPlayer::CustomVideoPlayer() : videoPlayerIndex(Host::createVideoWidgetJNI()) {
    bridge::defineNative(host_class::kVideo, "nativeExecuteVideoCallback", &routeHostEvent);
    playersByIndex()[videoPlayerIndex] = this;
}

CustomVideoPlayer::~CustomVideoPlayer() {
    // Unregisters first, so an event that arrives during the removal finds no player.
    playersByIndex().erase(videoPlayerIndex);
    Host::removeVideoWidgetJNI(videoPlayerIndex);
}

void CustomVideoPlayer::setSource(Source kind, const std::string& source) {
    videoSource = source;
    videoSourceKind = kind;
    Host::setVideoURLJNI(videoPlayerIndex, kind, source);
}

void CustomVideoPlayer::sendIfLoaded(void (*command)(int index)) const {
    if (!videoSource.empty()) {
        command(videoPlayerIndex);
    }
}

void CustomVideoPlayer::seekTo(float seconds) {
    if (!videoSource.empty()) {
        // The host counts in whole milliseconds: 1.25 seconds go out as 1250.
        Host::seekVideoToJNI(videoPlayerIndex, truncateToInt(seconds * 1000));
    }
}

float CustomVideoPlayer::getDuration() const {
    // Already in seconds, whatever the name of the call says, so it must not be divided again.
    return Host::getDurationInMillisecondsJNI(videoPlayerIndex);
}

float CustomVideoPlayer::getCurrentPlaybackTime() const {
    return Host::getCurrentPlaybackTimeInMillisecondsJNI(videoPlayerIndex);
}

float CustomVideoPlayer::getPlayableDuration() const {
    return Host::getPlayableDurationInMillisecondsJNI(videoPlayerIndex);
}

void CustomVideoPlayer::setKeepAspectRatioEnabled(bool enabled) {
    if (std::exchange(keepAspectRatioEnabled, enabled) != enabled) {
        Host::setVideoKeepRatioEnabled(videoPlayerIndex, enabled);
    }
}

void CustomVideoPlayer::setFullScreenEnabled(bool enabled) {
    if (std::exchange(fullScreenEnabled, enabled) != enabled) {
        const Size frame = Stage::get().window()->frameSize();
        Host::setFullScreenEnabledJni(videoPlayerIndex, enabled, truncateToInt(frame.width),
                                      truncateToInt(frame.height));
    }
}

void CustomVideoPlayer::setVisible(bool visible) {
    Widget::setVisible(visible);
    if (!videoSource.empty()) {
        Host::setVideoVisible(videoPlayerIndex, visible);
    }
}

void CustomVideoPlayer::setUpper(bool /*upper*/) {
    Host::setUpperJNI(videoPlayerIndex);
}

void CustomVideoPlayer::onPlayEvent(int event) {
    // The host can leave full screen by itself. If the flag stayed set, the next
    // setFullScreenEnabled(true) would see no change and send nothing. The listener is not told of
    // this event.
    if (event == kLeftFullScreenEvent) {
        fullScreenEnabled = false;
        return;
    }
    const auto type = static_cast<EventType>(event);
    // Updated before the listener runs, so that isPlaying agrees with the event inside it.
    playing = type == EventType::Playing;
    notify(eventCallback, this, type);
}

void CustomVideoPlayer::draw(Renderer& /*renderer*/, const Transform& /*transform*/) const {
    const Rect rect = frameRectOf(*this);
    // The stored rectangle starts without a value, which differs from every rectangle, so the
    // first draw sends one.
    if (std::exchange(sentRect_, rect) != rect) {
        Host::setVideoRectJNI(videoPlayerIndex, truncateToInt(rect.origin.x), truncateToInt(rect.origin.y),
                              truncateToInt(rect.size.width), truncateToInt(rect.size.height));
    }
}

void CustomVideoPlayer::copySpecialProperties(const Widget& original) {
    if (const auto* player = dynamic_cast<const CustomVideoPlayer*>(&original)) {
        // Goes through the setters, so that the settings reach the clone's own host view and not
        // just its fields.
        setKeepAspectRatioEnabled(player->keepAspectRatioEnabled);
        setFullScreenEnabled(player->fullScreenEnabled);
        if (!player->videoSource.empty()) {
            setSource(player->videoSourceKind, player->videoSource);
        }
        eventCallback = player->eventCallback;
    }
}

}  // namespace velunar
