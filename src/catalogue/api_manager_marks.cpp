/*
 * Sends like and watched marks to the server and brings memory and the cached files into line with
 * the state its reply reports. A toggle goes out through sendMark; its handler reads the reply,
 * changes the title that findPreviewToMark returns, and has the matching flag corrected in the
 * stored text. The new state is taken from the reply and not worked out from the old one.
 * previewsText_, the hash that tells a refresh that memory is up to date, is dropped whenever
 * listed marks change.
 */
#include "catalogue/api_manager.h"
#include "catalogue/cache_files.h"
#include "catalogue/requests.h"
#include "core/json.h"
#include "engine/base/log.h"

namespace velunar {

using namespace engine;

namespace {

/// The screens show a mark as soon as it is tapped and do not wait for the reply, so a mark goes out at once,
/// whatever else is under way, and the exit waits for it as for the queue. Two quick taps must still reach
/// the server in their order, or it keeps the opposite of what is shown: the marks of one title take turns.
constexpr RequestPolicy kMarkRequest{kCatalogueRequest.timeoutSeconds, Dispatch::Immediate};

// The sequence name holds only the title's id, so likes and watched marks of title 7 share "marks
// of title 7" and take turns with each other, while those of title 8 do not wait for them.
void sendMark(const std::string& url, int movieId, HttpCallback onReply) {
    sendRequest(
        {.url = url, .sequence = "marks of title " + std::to_string(movieId), .callback = std::move(onReply)},
        kMarkRequest);
}

/// The first object of `array` whose member `key` is `id`.
JsonView findById(JsonView array, std::string_view key, int id) {
    for (const JsonView item : array.items()) {
        if (item[key].isInt() && item[key].asInt() == id) {
            return item;
        }
    }
    // Callers look up further members in this empty view without a check; correctFlag then finds
    // no integer and leaves the file alone.
    return {};
}

// The seasons are an object keyed by name, not an array, so the search goes through its members
// and stops at the first season that holds the episode.
JsonView findEpisode(JsonView seasons, int postId) {
    for (const auto& season : seasons.members()) {
        if (const JsonView episode = findById(season.value["episodes"], "ID", postId); episode.exists()) {
            return episode;
        }
    }
    return {};
}

/// Writes `cache` back to `path` if `flag` is there and has to change.
void correctFlag(JsonDocument& cache, JsonView flag, bool value, const std::string& path) {
    // Flags are stored as the numbers 0 and 1. A flag that already holds the wanted number costs
    // no write, and one that is absent is not added.
    const int wanted = value ? 1 : 0;
    if (flag.isInt() && flag.asInt() != wanted) {
        cache.edit(flag).set(wanted);
        VelunarApiManager::saveData(cache.toText(), path);
    }
}

void correctCachedTitle(int movieId, std::string_view flagName, bool value) {
    const std::string path = previewsCachePath();
    JsonDocument cache(readCache(path));
    correctFlag(cache, findById(cache["dedoda"], "movie_id", movieId)[flagName], value, path);
}

// An episode's flag lives in the full info file of its title, so the slug picks the file and
// postId the episode within it.
void correctCachedEpisode(const std::string& slug, int postId, bool isWatched) {
    const std::string path = fullInfoCachePath(slug);
    JsonDocument cache(readCache(path));
    correctFlag(cache, findEpisode(cache["info"]["seasons"], postId)["is_watched"], isWatched, path);
}

}  // namespace

// The lambda captures by value because the callbacks arrive as references, which may be gone by
// the time the reply comes.
void VelunarApiManager::requestToggleLike(int movieId, const LikeCallback& onOk, const Callback& onFail) {
    sendMark(Query::api("api2/dedoda/toggleLike").add("movie_id", movieId).addStats(), movieId,
             forThisSignIn(
                 [=, this](const HttpResponse& response) { onHttpRequestToggleLike(response, onOk, onFail); },
                 onFail));
}

void VelunarApiManager::onHttpRequestToggleLike(const Response& response, const LikeCallback& onOk,
                                                const Callback& onFail) {
    const JsonDocument reply(acceptedBody(response));
    // Both members have to be integers before anything changes, so an empty or refused body ends
    // in onFail with memory and file as they were.
    if (!reply["movie_id"].isInt() || !reply["is_favorite"].isInt()) {
        onFail();
        return;
    }
    const int movieId = reply["movie_id"].asInt();
    const bool isFavorite = reply["is_favorite"].asFlag();
    if (PreviewInfo* listed = findPreviewToMark(movieId)) {
        listed->is_favorite = isFavorite;
        setFavoriteInPreviewCache(movieId, isFavorite);
    }
    // The next screen draws its heart from this copy.
    if (current_preview.movie_id == movieId) {
        current_preview.is_favorite = isFavorite;
    }
    onOk(isFavorite);
}

void VelunarApiManager::requestToggleWatched(const std::string& slug, int movieId, int postId, int watched) {
    if (movieId == kNoId && postId == kNoId) {
        return;
    }
    Query url = Query::api("api2/dedoda/toggleWatched").addStats();
    sendMark(url.add("movie_id", movieId).addId("post_id", postId).add("watched", watched), movieId,
             forThisSignIn([=, this](const HttpResponse& response) {
                 onHttpRequestToggleWatched(response, slug, movieId, postId);
             }));
}

// Failures end silently here, since the request takes no callbacks.
void VelunarApiManager::onHttpRequestToggleWatched(const Response& response, const std::string& slug,
                                                   int movieId, int postId) {
    if (!isStatusOk(response)) {
        return;
    }
    logLine("%s", response.body.c_str());
    const JsonDocument reply(response.body);
    if (!reply.root().isObject()) {
        return;
    }
    const bool isWatched = reply["is_watched"].asFlag();
    if (PreviewInfo* listed = findPreviewToMark(movieId)) {
        listed->is_watched = isWatched;
    }
    // This stands outside the check above: the files are corrected even when no listed title was
    // found, unlike after a like.
    setWatchedInCache(slug, movieId, isWatched, postId, reply["is_post_watched"].asFlag());
}

// Hands out a title that the caller is about to change. From then on previews differs from the
// text it was read from, so the hash has to go: otherwise a refresh that brings that same text
// would count as already in memory, and the changed mark would stay.
PreviewInfo* VelunarApiManager::findPreviewToMark(int movieId) {
    PreviewInfo* listed = findPreview(movieId);
    if (listed) {
        previewsText_.reset();
    }
    return listed;
}

// Keeps the titles themselves and clears only what belongs to a user. Without the reset at the
// end, a catalogue with unchanged text would not be read again, and its marks would not come back.
void VelunarApiManager::forgetPersonalMarks() {
    const auto forget = [](PreviewInfo& title) {
        title.is_favorite = false;
        title.is_watched = false;
        title.tc = 0;
        title.in_history = false;
        title.season = 0;
        title.episode = 0;
    };
    for (PreviewInfo& title : previews) {
        forget(title);
    }
    forget(current_preview);
    favorites.clear();
    history.clear();
    previewsText_.reset();
}

void VelunarApiManager::setFavoriteInPreviewCache(int movieId, bool isFavorite) {
    correctCachedTitle(movieId, "is_favorite", isFavorite);
}

void VelunarApiManager::setWatchedInCache(const std::string& slug, int movieId, bool isWatched, int postId,
                                          bool isPostWatched) {
    correctCachedTitle(movieId, "is_watched", isWatched);
    // A reply carries two flags, one for the title and one for the episode. Without an episode id
    // only the title's flag has a place to go.
    if (postId != kNoId) {
        correctCachedEpisode(slug, postId, isPostWatched);
    }
}

}  // namespace velunar
