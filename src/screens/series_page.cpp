/*
 * Passes an episode to the player and carries watched marks to the server and into the page's
 * record.
 */
#include "screens/series_page.h"

#include "catalogue/api_manager.h"

namespace velunar {

void SeriesPage::showEpisodeScene(const SerialSeasonEpisodeInfo& episode) {
    // Set before the player opens, so that the choice is already in place.
    VelunarApiManager::getInstance()->current_episode = episode;
    openPlayer();
}

WatchedMark::Listener SeriesPage::markListener() {
    return [this](int episodeId, bool isWatched) {
        VelunarApiManager::getInstance()->requestToggleWatched(preview().slug, preview().movie_id, episodeId,
                                                               isWatched ? 1 : 0);
        // Runs whatever becomes of the request, so a season rebuilt later shows the mark as the
        // user left it.
        rememberWatched(episodeId, isWatched);
    };
}

void SeriesPage::rememberWatched(int episodeId, bool isWatched) {
    for (SerialSeasonInfo& season : record().serial.seasons) {
        for (SerialSeasonEpisodeInfo& episode : season.episodes) {
            if (episode.ID == episodeId) {
                episode.is_watched = isWatched;
            }
        }
    }
}

}  // namespace velunar
