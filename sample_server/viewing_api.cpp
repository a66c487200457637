// Streams, and the marks that a viewer leaves on a title.

#include <algorithm>

#include "sample_server/content/table.h"
#include "sample_server/json.h"
#include "sample_server/site.h"

namespace sample_server {
namespace {

// Inserting an id that is present, or erasing one that is absent, changes nothing, so a repeated
// request is harmless.
void mark(std::set<int>& marked, int id, bool isMarked) {
    if (isMarked) {
        marked.insert(id);
    } else {
        marked.erase(id);
    }
}

const Movie& requestedMovie(const Site& site, const Request& request) {
    return site.catalogue.movie(request.number("movie_id"));
}

}  // namespace

// A title counts as watched once none of its posts is missing from the set: with posts 11 and 12,
// having watched only 11 gives false. A title without posts gives true.
bool hasWatched(const User& user, const Movie& movie) {
    return std::ranges::all_of(movie.posts,
                               [&](const Post& post) { return user.watchedPosts.contains(post.id); });
}

Reply videoUrls(Site& site, const Request& request) {
    for (const Post& post : requestedMovie(site, request).posts) {
        // Both numbers default to 0, so a request that names neither finds the post that carries 0
        // for season and episode.
        if (post.season == request.number("season", 0) && post.episode == request.number("episode", 0)) {
            const std::string folder = concat(site.origin, "/clips/", post.clip->name);
            return objectReply({{"video_url", folder + "/video.mp4"},
                                {"audio_url", folder + "/audio.m4a"},
                                {"hls_url", post.clip->isHls ? folder + "/index.m3u8" : ""}});
        }
    }
    throw Refusal{status::kNotFound, "unknown_episode"};
}

Reply toggleLike(Site& site, const Request& request) {
    const int id = requestedMovie(site, request).id;
    // The present state is read inside the callback, from the same user that is being changed, and
    // the reply is built from the user that the change returns.
    const User changed = site.accounts.change(
        request, [id](User& user) { mark(user.likedMovies, id, !user.likedMovies.contains(id)); });
    return objectReply({{"movie_id", id}, {"is_favorite", changed.likedMovies.contains(id)}});
}

Reply toggleWatched(Site& site, const Request& request) {
    const Movie& movie = requestedMovie(site, request);
    // A request without the parameter removes the mark.
    const bool isWatched = request.number("watched", 0) != 0;
    const std::vector<Post> posts = request.parameters.contains("post_id")
                                        ? std::vector{movie.post(request.number("post_id"))}
                                        : movie.posts;
    const User changed = site.accounts.change(request, [&](User& user) {
        for (const Post& post : posts) {
            mark(user.watchedPosts, post.id, isWatched);
        }
    });
    // The first flag speaks for the whole title and the second repeats the request: marking one of
    // two unwatched episodes gives false and true.
    return objectReply({{"is_watched", hasWatched(changed, movie)}, {"is_post_watched", isWatched}});
}

Reply updateProgress(Site& site, const Request& request) {
    const Movie& movie = requestedMovie(site, request);
    const int postId = movie.isSeries() ? movie.post(request.number("episode_id")).id : movie.id;
    const int seconds = request.number("tc");
    // Checked before the change, so a refused position leaves the old one in place.
    if (seconds < 0) {
        throw Refusal{status::kBadRequest, "bad_position"};
    }
    site.accounts.change(request, [&](User& user) {
        // Erasing first keeps one entry per post and moves it to the end, where the latest
        // belongs: posts 5, 7 become 7, 5 after an update of 5.
        std::erase_if(user.progress, [postId](const Progress& old) { return old.postId == postId; });
        user.progress.push_back({movie.id, postId, seconds});
    });
    return objectReply({{"ok", true}});
}

}  // namespace sample_server
