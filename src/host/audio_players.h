#pragma once

#include <cstdint>
#include <map>

#include "engine/media/playback.h"
#include "host/host_class.h"

namespace host {

/// Sound streams under handles of the application's choosing. A handle without a stream does nothing.
class AudioPlayers : HostClass {
public:
    AudioPlayers();

private:
    using Handle = std::int64_t;

    void create(Handle handle, const std::string& url);
    engine::Playback& player(Handle handle);

    std::map<Handle, engine::Playback> players_;
    engine::Playback sourceless_;  // stands in for unknown handles
};

}  // namespace host
