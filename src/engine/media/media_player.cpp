/*
 * Makes the player for a request, through the factory that was set or, while that is empty, as an
 * `MpvPlayer`.
 */
#include "engine/media/media_player.h"

#include "engine/base/immortal.h"
#include "engine/media/mpv_player.h"

namespace engine {
namespace {

MediaPlayer::Factory& replacementFactory() {
    static Immortal<MediaPlayer::Factory> factory;
    return *factory;
}

}  // namespace

std::unique_ptr<MediaPlayer> MediaPlayer::open(MediaRequest request) {
    // The factory is looked up at each call, so replacing it leaves players already open alone.
    return replacementFactory() ? replacementFactory()(std::move(request))
                                : std::make_unique<MpvPlayer>(std::move(request));
}

void MediaPlayer::setFactory(Factory factory) {
    replacementFactory() = std::move(factory);
}

}  // namespace engine
