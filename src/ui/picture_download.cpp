/*
 * Forwards picture requests to the engine, adding the one time limit that they share.
 */
#include "ui/picture_download.h"

#include "engine/graphics/picture_fetching.h"

namespace velunar {

void downloadPicture(const std::string& url, engine::HttpCallback callback) {
    engine::requestPicture(url, kPictureTimeoutSeconds, std::move(callback));
}

}  // namespace velunar
