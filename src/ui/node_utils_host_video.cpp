#include "engine/scene/layer.h"
#include "ui/custom_video_player.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;

CustomVideoPlayer* NodeUtils::createAVVideoPlayerWithPreloader(const std::string& url, Size size,
                                                               CustomVideoListener listener) {
    CustomVideoPlayer* player = CustomVideoPlayer::create();
    player->setURL(url);
    player->setContentSize(size);
    player->setKeepAspectRatioEnabled(true);
    player->addChild(ColorLayer::create(kWhite, size))->setName("lc_back");
    addCentered(*player, ZudedeVuvorodLoader::create());

    player->addEventListener(
        [listener = std::move(listener)](CustomVideoPlayer* sender, CustomVideoEvent event) {
            if (event == CustomVideoEvent::Playing) {
                sender->removeAllChildren();
            }
            notify(listener, sender, event);
        });
    return player;
}

}  // namespace velunar
