#pragma once

#include <functional>

#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace velunar {

struct SerialSeasonEpisodeInfo;

/// The tick beside an episode. A tap turns it over at once, and reports the new state. Anchored at its left
/// edge.
class WatchedMark : public engine::Button {
public:
    using Listener = std::function<void(int episodeId, bool isWatched)>;

    static WatchedMark* create(const SerialSeasonEpisodeInfo& episode, float height, Listener onToggled) {
        return engine::make<WatchedMark>(episode, height, std::move(onToggled));
    }

    WatchedMark(const SerialSeasonEpisodeInfo& episode, float height, Listener onToggled);

    int episodeId() const { return tick_->tag(); }

    /// Reports nothing.
    void setWatched(bool isWatched);

private:
    engine::Sprite* tick_;
    bool isWatched_ = false;
};

}  // namespace velunar
