#pragma once

#include <string>

#include "engine/widgets/layout.h"
#include "screens/watched_mark.h"

namespace velunar {

/// "Серия" and the number that the server gave the episode.
std::string episodeCaption(const SerialSeasonEpisodeInfo& episode);

std::string getSubtitleDescription(bool en, bool ru);

/// One line of a season's list: the title, the number, the watched mark, the subtitles and a play sign.
class EpisodeRow : public engine::Layout {
public:
    static EpisodeRow* create(const SerialSeasonEpisodeInfo& episode, float width, float margin,
                              WatchedMark::Listener onToggled) {
        return engine::make<EpisodeRow>(episode, width, margin, std::move(onToggled));
    }

    /// The title ends at least two margins before the number.
    EpisodeRow(const SerialSeasonEpisodeInfo& episode, float width, float margin,
               WatchedMark::Listener onToggled);

    WatchedMark& watchedMark() const { return *watchedMark_; }

private:
    WatchedMark* watchedMark_ = nullptr;
};

}  // namespace velunar
