/*
 * Builds a video widget from a web address or a local file name and covers it with a loader until
 * playback starts. The source and the size are set before the loader goes in, because the loader
 * is placed by the video's size. A single event handler then removes the loader, reports
 * completion and passes each event on to the caller's listener.
 */
#include "core/deployment.h"
#include "engine/actions/actions.h"
#include "engine/media/video_player.h"
#include "ui/node_utils.h"
#include "ui/video_preloader.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kRemovalDelay = 0.2;  // seconds

void setSource(VideoPlayer& video, const std::string& source) {
    const auto contains = [&](const std::string& part) {
        // An empty part is found in every string, so a domain left unset would turn each file name
        // into a web address.
        return !part.empty() && source.find(part) != std::string::npos;
    };
    if (contains("http://") || contains("https://")) {
        video.setURL(source);
    } else if (contains(deployment().videoDomain) || contains(deployment().secondVideoDomain)) {
        // The player takes no address without a scheme.
        video.setURL((source.starts_with("//") ? "https:" : "https://") + source);
    } else {
        video.setFileName(source);
    }
}

}  // namespace

VideoPlayer* NodeUtils::createVideoPlayerWithPreloader(const std::string& source, Size size,
                                                       Callback onCompleted, bool removeWhenCompleted,
                                                       bool noBackground, VideoListener listener) {
    VideoPlayer* video = VideoPlayer::create();
    setSource(*video, source);
    video->setContentSize(size);
    video->setKeepAspectRatio(true);
    // Held weakly, since the first Playing event removes the loader while the handler stays on for
    // later events.
    const WeakPtr<Node> loader = addVideoPreloader(*video, !noBackground);

    video->addEventListener([=, onCompleted = std::move(onCompleted), listener = std::move(listener)](
                                VideoPlayer* sender, PlaybackEvent event) {
        if (event == PlaybackEvent::Playing) {
            // Left to spin behind the picture, it would have a paused video drawn again and again.
            sender->removeChild(loader.get());
        } else if (event == PlaybackEvent::Completed) {
            notify(onCompleted);
            if (removeWhenCompleted) {
                // The delay leaves the player in place while the listener below is still called
                // with it.
                sender->runAction(act::sequence({act::delay(kRemovalDelay), act::removeSelf()}));
            }
        }
        notify(listener, sender, event);
    });
    return video;
}

}  // namespace velunar
