#pragma once

#include <optional>
#include <stop_token>

#include "engine/media/media_source.h"
#include "engine/net/http_transfer.h"

namespace engine {

/// Finds where an https source leads, with our own client, which follows redirects only as far as they stay
/// on https. ffmpeg can only be told to follow every redirect or none, and an https source gets none from it,
/// so mpv is handed the address at the end instead. Video hosts that sign their links send them so.
///
/// It asks as the player will, and reads only the head of the final answer: a film is gigabytes long, and
/// none of it is fetched twice.
class RedirectFollower {
public:
    /// On the UI thread, as is the destructor.
    explicit RedirectFollower(const MediaSource& source);

    /// On one other thread. Blocks until the server at the end of the redirects has answered, or until `stop`
    /// is requested. Nothing unless that server is on https and answered with success.
    std::optional<MediaSource> follow(const std::stop_token& stop);

private:
    CURLcode run(const std::stop_token& stop);

    HttpTransfer transfer_;
};

}  // namespace engine
