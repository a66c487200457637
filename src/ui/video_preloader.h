#pragma once

#include "engine/scene/layer.h"
#include "ui/elements.h"
#include "ui/loaders.h"

namespace velunar {

/// Adds what a video widget, which has its size already, shows until there is a picture. Returns the loader.
inline engine::Node* addVideoPreloader(engine::Node& video, bool withBackground) {
    if (withBackground) {
        video.addChild(engine::ColorLayer::create(engine::kWhite, video.contentSize()))->setName("lc_back");
    }
    return addCentered(video, ZudedeVuvorodLoader::create());
}

}  // namespace velunar
