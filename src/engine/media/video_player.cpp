#include "engine/media/video_player.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/graphics/renderer.h"
#include "engine/scene/painter.h"
#include "engine/scene/stage.h"

namespace engine {

VideoPlayer::VideoPlayer() : playback_([this](Event event) { report(event); }, [this] { showNewFrame(); }) {}

VideoPlayer::~VideoPlayer() {
    if (isPacing_) {
        Stage::get().stopPacing();
    }
}

void VideoPlayer::setURL(const std::string& url) {
    playback_.setSource(MediaSource::fromUrl(url));
    updatePacing();
}

void VideoPlayer::setFileName(const std::string& path) {
    playback_.setSource(MediaSource::fromFile(path));
    updatePacing();
}

// A command that reports an event has updated the pacing by then; one that does not, such as a pause before
// the stream has started, does it here.
void VideoPlayer::play() {
    playback_.play();
    updatePacing();
}

void VideoPlayer::pause() {
    playback_.pause();
    updatePacing();
}

void VideoPlayer::resume() {
    playback_.resume();
    updatePacing();
}

void VideoPlayer::stop() {
    playback_.stop();
    updatePacing();
}

void VideoPlayer::setUpper(bool isUpper) {
    setGlobalZ(isUpper ? std::numeric_limits<int>::max() : 0);
}

void VideoPlayer::onEnter() {
    Widget::onEnter();
    playback_.setSuspended(false);
    updatePacing();
}

void VideoPlayer::onExit() {
    playback_.setSuspended(true);
    updatePacing();
    Widget::onExit();
}

void VideoPlayer::report(Event event) {
    const RefPtr<VideoPlayer> self = this;  // the listener may let go of the widget
    updatePacing();
    notify(listener_, this, event);
}

/// Only a stream that really plays paces, so that a paused or ended video leaves the scene to draw at once.
void VideoPlayer::updatePacing() {
    const bool paces = isOnStage() && isPlaying();
    if (std::exchange(isPacing_, paces) == paces) {
        return;
    }
    if (paces) {
        Stage::get().startPacing();
    } else {
        Stage::get().stopPacing();
    }
}

void VideoPlayer::showNewFrame() {
    const VideoFrame frame = playback_.frame();
    if (!picture_ || picture_->size() != Size{frame.width, frame.height}) {
        picture_ = Texture::allocate(frame.width, frame.height, Texture::Coverage::Opaque);
    }
    if (picture_) {
        picture_->update(frame.pixels);
    }
    if (isPacing_ && isShown()) {
        Stage::get().requestPacedRedraw();
    } else {
        markChanged();
    }
}

Rect VideoPlayer::pictureRect() const {
    if (!keepsAspectRatio_) {
        return {{}, contentSize()};
    }
    const Size video = picture_->size();
    const Size fitted = video * std::min(width() / video.width, height() / video.height);
    return {contentSize().center() - fitted.center(), fitted};
}

void VideoPlayer::paint(Painter& painter, const Transform& transform) const {
    Widget::paint(painter, transform);
    if (!picture_) {
        return;
    }
    // At the video's own size both filters give the same picture, and one reads a quarter of the pixels.
    Renderer& renderer = painter.renderer();
    const bool isOwnSize = renderer.coversPixels(transform, pictureRect(), picture_->size());
    picture_->setFilter(isOwnSize ? Texture::Filter::Nearest : Texture::Filter::Linear);
    renderer.drawPicture(transform, pictureRect(), {{}, picture_->size()}, tint(), {.texture = picture_});
}

}  // namespace engine
