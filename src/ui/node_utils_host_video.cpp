/*
 * Creates the host's video player with a loader on top and passes its events on to the caller's
 * listener.
 */
#include "ui/custom_video_player.h"
#include "ui/node_utils.h"
#include "ui/video_preloader.h"

namespace velunar {
using namespace engine;

CustomVideoPlayer* NodeUtils::createAVVideoPlayerWithPreloader(const std::string& url, Size size,
                                                               CustomVideoListener listener) {
    CustomVideoPlayer* player = CustomVideoPlayer::create();
    player->setURL(url);
    player->setContentSize(size);
    player->setKeepAspectRatioEnabled(true);
    addVideoPreloader(*player, /*withBackground=*/true);

    player->addEventListener(
        [listener = std::move(listener)](CustomVideoPlayer* sender, CustomVideoEvent event) {
            if (event == CustomVideoEvent::Playing) {
                // This clears every child, not just the loader, and does so on each Playing event,
                // so overlays belong elsewhere. The listener is told afterwards.
                sender->removeAllChildren();
            }
            notify(listener, sender, event);
        });
    return player;
}

}  // namespace velunar
