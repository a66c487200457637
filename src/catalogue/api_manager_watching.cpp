/*
 * Serves the player: it fetches an episode's subtitles and the addresses of its video, and reports
 * the position reached and the viewing itself. Episodes are answered from their cache file when
 * that holds subtitles and are still asked for again, so that the file can be renewed. The two
 * reports are sent without callbacks, so the player does not learn how they ended.
 */
#include "catalogue/api_manager.h"
#include "catalogue/cache_files.h"
#include "catalogue/requests.h"
#include "core/json.h"

namespace velunar {

using namespace engine;

namespace {

/// Queued, so that a later position never reaches the server before an earlier one.
constexpr RequestPolicy kProgressRequest{kCatalogueRequest.timeoutSeconds, Dispatch::Queued};

}  // namespace

void VelunarApiManager::requestEpisode(int movieId, int postId, MediaType mediaType, const std::string& slug,
                                       bool save, const EpisodeCallback& onOk, const Callback& onFail) {
    const Query url = Query::api("api2/dedoda/getEpisodeData")
                          .addStats()
                          .add("mediaType", static_cast<int>(mediaType))
                          .add("movieID", movieId)
                          .add("postID", postId)
                          .add("slug", slug)
                          .add("wrap_words", "true");
    // The outer lambda may capture by reference because it is only called before requestEpisode
    // returns. The inner one lives until the reply and therefore copies what it uses.
    const auto fetch = [&](const EpisodeCallback& onFetched, const Callback& onFailed) {
        sendGet(url, kCatalogueRequest, [=, this](const HttpResponse& response) {
            onHttpRequestEpisode(response, postId, save, onFetched, onFailed);
        });
    };

    EpisodeFullInfo cached = parseEpisodeFullInfo(readCache(episodeCachePath(postId)));
    if (cached.hasSubtitles()) {
        onOk(std::move(cached));
        // onOk has already been called with the cached episode, so this reply must not call it
        // again. It can still renew the file if save is set, and a failure goes unnoticed.
        fetch([](const EpisodeFullInfo&) {}, [] {});
    } else {
        fetch(onOk, onFail);
    }
}

void VelunarApiManager::onHttpRequestEpisode(const Response& response, int postId, bool save,
                                             const EpisodeCallback& onOk, const Callback& onFail) {
    const std::string text = acceptedBody(response);
    EpisodeFullInfo episode = parseEpisodeFullInfo(text);
    // An episode without subtitles counts as a failure and is not saved; the file would otherwise
    // lose subtitles that it already holds.
    if (!episode.hasSubtitles()) {
        onFail();
        return;
    }
    if (save) {
        saveData(text, episodeCachePath(postId));
    }
    onOk(std::move(episode));
}

void VelunarApiManager::requestVideoUrl(const std::string& slug, int movieId, int isSeries, int season,
                                        int episode, const VideoUrlCallback& onOk, const Callback& onFail) {
    Query url = Query::api("api2/dedoda/getUrl")
                    .add("slug", slug)
                    .add("movie_id", movieId)
                    .add("is_series", isSeries);
    // Season and episode are sent only when isSeries is exactly 1; for other values the two
    // arguments are ignored.
    if (isSeries == 1) {
        url.add("season", season).add("episode", episode);
    }
    sendGet(url.addStats(), kCatalogueRequest,
            [=, this](const HttpResponse& response) { onHttpRequestVideoUrl(response, onOk, onFail); });
}

void VelunarApiManager::onHttpRequestVideoUrl(const Response& response, const VideoUrlCallback& onOk,
                                              const Callback& onFail) {
    const JsonDocument reply(acceptedBody(response));
    // Being an object is all that is asked of the reply. The three addresses are not checked, so
    // onOk has to cope with empty ones.
    if (!reply.root().isObject()) {
        onFail();
        return;
    }
    onOk(reply["video_url"].asString(), reply["audio_url"].asString(), reply["hls_url"].asString());
}

void VelunarApiManager::requestSendProgress(int movieId, int episodeId, int seconds) {
    // One of the two ids is enough; without either there is nothing to attach the position to.
    if (movieId == kNoId && episodeId == kNoId) {
        return;
    }
    Query url = Query::api("api2/dedoda/updateProgress").addStats();
    sendGet(url.add("movie_id", movieId).addId("episode_id", episodeId).add("tc", seconds), kProgressRequest);
}

void VelunarApiManager::sendSeriesViewEvent(int postId, int isLight, const std::string& uri) {
    const Query form = Query::form()
                           .add("action", "log")
                           .add("post_id", postId)
                           .add("is_light", isLight == 1 ? 1 : 0)
                           .add("uri", uri)
                           .add("app_id", "velunar");
    sendForm(Query::api("api/dedoda/pm_feedback.php"), form, kCatalogueRequest);
}

}  // namespace velunar
