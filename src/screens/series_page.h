#pragma once

#include "screens/title_page.h"
#include "screens/watched_mark.h"

namespace velunar {

/// What the two pages that list a series' episodes share.
class SeriesPage : public TitlePage {
protected:
    const std::vector<SerialSeasonInfo>& seasons() const { return record().serial.seasons; }

    void showEpisodeScene(const SerialSeasonEpisodeInfo& episode);

    /// For the marks on this page: tells the server, and does not wait for its answer.
    WatchedMark::Listener markListener();

    /// Notes the mark in the page's record, from which a season is built whenever it is chosen.
    void rememberWatched(int episodeId, bool isWatched);
};

}  // namespace velunar
