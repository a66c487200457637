// What the catalogue, the title pages and the player read about a title.

#include <algorithm>
#include <cmath>

#include "sample_server/content/table.h"
#include "sample_server/json.h"
#include "sample_server/site.h"

namespace sample_server {
namespace {

constexpr int kFirstUpdate = 1700000000;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Signed, so that a comparison with a negative count from a request works as expected; an unsigned
// size would turn that count into a huge one.
int sizeOf(const auto& container) {
    return static_cast<int>(container.size());
}

void append(auto& target, const auto& source) {
    // The two must be different containers, since insert may not read from the vector it is
    // growing.
    target.insert(target.end(), source.begin(), source.end());
}

/// A made-up figure that follows no other order of the catalogue, so that every sort shows something new.
int scattered(int id, int stride) {
    constexpr int kRange = 101;
    // 101 is prime, so with a stride that is no multiple of it, any 101 consecutive ids get 101
    // different figures from 0 to 100. With stride 37, the ids 1, 2 and 3 give 37, 74 and 10.
    return id * stride % kRange;
}

/// Of the latest progress whose `key` is `id`; 0 if there is none.
int savedSeconds(const User& user, int Progress::*key, int id) {
    // Searches from the back, where the newest entry is. The key decides the scope: movieId finds
    // the latest position in any episode of a title, postId the one in a single episode.
    const auto found = std::ranges::find(user.progress.rbegin(), user.progress.rend(), id, key);
    return found == user.progress.rend() ? 0 : found->seconds;
}

// The record that lists, history, similar titles and the title page all start from, so a member
// changed here changes in each of them. Id, slug and name belong to the movie; most other facts
// come from its title. The two scattered figures use different strides, so that sorting by date
// and by popularity differ: id 1 is updated 59 days after kFirstUpdate and has popularity 37.
Json::Members entryOf(const Movie& movie, const User& user) {
    const Title& title = *movie.title;
    return {{"movie_id", movie.id},
            {"slug", movie.slug},
            {"media_type", title.mediaType},
            {"is_hidden", false},
            {"title_en", movie.name.en},
            {"title_ru", movie.name.ru},
            {"release_year", title.year},
            {"difficulty", title.difficulty},
            {"accent", title.accent},
            {"age_limit", title.ageLimit},
            {"rating", title.rating},
            {"last_update", kFirstUpdate + scattered(movie.id, 59) * kSecondsPerDay},
            {"popularity", scattered(movie.id, 37)},
            {"double_sub", true},
            {"genres", Json::array(Json::Array(title.genres.begin(), title.genres.end()))},
            {"counts_publish", Json::object({{"seasons", sizeOf(title.seasons)},
                                             {"episodes", movie.isSeries() ? sizeOf(movie.posts) : 0}})},
            {"is_favorite", user.likedMovies.contains(movie.id)},
            {"is_watched", hasWatched(user, movie)},
            {"tc", savedSeconds(user, &Progress::movieId, movie.id)}};
}

/// The latest first, each title once.
Json::Array historyOf(const User& user, const Catalogue& catalogue) {
    Json::Array entries;
    std::set<int> listed;
    for (auto progress = user.progress.rbegin(); progress != user.progress.rend(); ++progress) {
        // Saved progress may name a title that the present catalogue lacks, for example after it
        // was cut shorter, so hasMovie is asked before the lookup. The insertion fails for a title
        // already listed, which leaves only its newest entry: progress on 5, 8 and 5 again lists
        // 5, with the episode of its last entry, and then 8.
        if (catalogue.hasMovie(progress->movieId) && listed.insert(progress->movieId).second) {
            const Movie& movie = catalogue.movie(progress->movieId);
            const Post& post = movie.post(progress->postId);
            Json::Members entry = entryOf(movie, user);
            append(entry, Json::Members{{"season", post.season}, {"episode", post.episode}});
            entries.push_back(Json::object(entry));
        }
    }
    return entries;
}

Json subtitlesOf(const Clip& clip, const Site& site) {
    constexpr std::string_view kServerMark = "{server}";
    Json::Array lines;
    for (const Line& line : clip.lines) {
        std::string markup = line.markup;
        // Each round searches again from the start until no mark is left. This ends because the
        // origin that replaces the mark does not contain it. The address can be filled in only
        // here, since the port is not known before the server runs.
        for (std::size_t at = 0; (at = markup.find(kServerMark)) != std::string::npos;) {
            markup.replace(at, kServerMark.size(), site.origin);
        }
        // at() throws for a line whose person is not in the content, and the request then ends as
        // a server error.
        const Person& person = site.catalogue.content().people.at(line.person);
        const Json hero = Json::object({{"en", person.name.en},
                                        {"ru", person.name.ru},
                                        {"photo", concat("/people/", person.key, ".jpg")}});
        lines.push_back(Json::object({{"en", markup},
                                      {"ru", line.ru},
                                      {"start", line.start},
                                      {"finish", line.finish},
                                      {"hero", hero}}));
    }
    return Json::array(lines);
}

// Sets count a word or expression once over all the given posts, so the figure for a series is not
// the sum of its episodes: a word used in two episodes counts once in each of them and once in the
// series.
Json::Members vocabularyCounts(const std::vector<Post>& posts) {
    std::set<std::string> words;
    std::set<std::string> expressions;
    for (const Post& post : posts) {
        for (const Line& line : post.clip->lines) {
            std::ranges::copy(wordsOf(line), std::inserter(words, words.end()));
            std::ranges::copy(expressionsOf(line), std::inserter(expressions, expressions.end()));
        }
    }
    return {{"words_count", sizeOf(words)}, {"expression_count", sizeOf(expressions)}};
}

std::string pictureUrl(const Site& site, const Movie& movie, const char* kind, int number) {
    // Uses the slug of the title and not of the movie, because the picture folders are named by
    // title.
    return concat(site.origin, "/titles/", movie.title->slug, '/', kind, '-', number, ".jpg");
}

Json episodeOf(const Site& site, const Movie& movie, const Post& post, const User& user) {
    // Stills are numbered from 1 and start over when there are more episodes than stills. If a
    // title had 4, the sixth episode, 5 ids after the first, would get 5 % 4 + 1 = 2.
    const int still = (post.id - movie.posts.front().id) % kStillsPerTitle + 1;
    Json::Members episode{{"ID", post.id},
                          {"post_name", concat(movie.slug, "-s", post.season, 'e', post.episode)},
                          {"post_difficulty", concat(movie.title->difficulty)},
                          {"season", post.season},
                          {"episode", post.episode},
                          {"title_en", post.name->en},
                          {"title_ru", post.name->ru},
                          {"phrases_count", sizeOf(post.clip->lines)},
                          {"duration", static_cast<int>(std::lround(post.clip->seconds()))},
                          {"thumbnails", Json::array({pictureUrl(site, movie, "still", still)})},
                          {"subs_exist", Json::object({{"en", true}, {"ru", true}})},
                          {"is_watched", user.watchedPosts.contains(post.id)},
                          {"tc", savedSeconds(user, &Progress::postId, post.id)}};
    // The braces make a list of one, so an episode and a whole series are counted by the same
    // function.
    append(episode, vocabularyCounts({post}));
    return Json::object(episode);
}

Json::Members seriesPartOf(const Site& site, const Movie& movie, const User& user) {
    // Keyed by number to keep the seasons in order: as text, "10" would sort before "2". They
    // become text only as names of JSON members.
    std::map<int, Json::Array> episodes;
    for (const Post& post : movie.posts) {
        episodes[post.season].push_back(episodeOf(site, movie, post, user));
    }
    Json::Members seasons;
    for (const auto& [season, list] : episodes) {
        seasons.emplace_back(concat(season),
                             Json::object({{"cover_url", pictureUrl(site, movie, "cover", season)},
                                           {"episodes", Json::array(list)}}));
    }
    // The title's last clip serves as the trailer, so a series needs at least one clip.
    const std::string trailer = concat(site.origin, "/clips/", movie.title->clips.back(), "/video.mp4");
    Json::Members part{{"about_url", trailer}, {"seasons", Json::object(seasons)}};
    append(part, vocabularyCounts(movie.posts));
    return part;
}

int likeness(const Title& one, const Title& other) {
    // One point for the same media type and two for each shared genre, so a single common genre
    // outweighs the type. Two series with two genres in common score 1 + 2 + 2 = 5; a film and a
    // series with one in common score 2.
    int score = one.mediaType == other.mediaType ? 1 : 0;
    for (const int genre : one.genres) {
        score += 2 * static_cast<int>(std::ranges::count(other.genres, genre));
    }
    return score;
}

}  // namespace

Reply listTitles(Site& site, const Request& request) {
    // The handler works on its own copy of the user, so all entries of a reply show the same state
    // even if another connection changes the account meanwhile.
    const User user = site.accounts.visitor(request);
    const std::string filter = request.text("filter");
    if (filter == "history") {
        return arrayReply(historyOf(user, site.catalogue));
    }
    const bool onlyLiked = filter == "favorites";
    Json::Array entries;
    for (const Movie& movie : site.catalogue.movies()) {
        if (!onlyLiked || user.likedMovies.contains(movie.id)) {
            entries.push_back(Json::object(entryOf(movie, user)));
        }
    }
    // The shape depends on the filter: favorites, like history above, are a bare array, while the
    // full list is wrapped in an object. An unknown filter counts as none.
    return onlyLiked ? arrayReply(entries) : objectReply({{"dedoda", Json::array(entries)}});
}

Reply titleInfo(Site& site, const Request& request) {
    const User user = site.accounts.visitor(request);
    const Movie& movie = site.catalogue.movie(request.text("slug"));
    const Title& title = *movie.title;
    Json::Members info = entryOf(movie, user);
    // The length is stored in minutes and sent in seconds, the unit that episodes use as well.
    append(info, Json::Members{{"descr_en", title.description.en},
                               {"descr_ru", title.description.ru},
                               {"is_movie_of_the_day", false},
                               {"duration", title.minutes * 60},
                               {"country", title.country}});
    // A series gets its seasons and no subtitles, which episodeData returns for one episode at a
    // time. Anything else has its subtitles included, taken from its first post.
    if (movie.isSeries()) {
        append(info, seriesPartOf(site, movie, user));
        return objectReply({{"info", Json::object(info)}});
    }
    return objectReply(
        {{"info", Json::object(info)}, {"subtitles", subtitlesOf(*movie.posts.front().clip, site)}});
}

Reply similarTitles(Site& site, const Request& request) {
    const User user = site.accounts.visitor(request);
    const Title* title = site.catalogue.movie(request.text("slug")).title;
    // The highest score comes first. A multimap keeps titles with equal scores, which a map would
    // drop, and leaves them in catalogue order.
    std::multimap<int, const Movie*, std::greater<>> ranking;
    for (const Movie& other : site.catalogue.movies()) {
        // Comparing titles and not movies also leaves out other entries of the catalogue that
        // share this title.
        if (other.title != title) {
            ranking.emplace(likeness(*title, *other.title), &other);
        }
    }
    const int count = request.number("count");
    Json::Array entries;
    // A count of zero or less gives an empty array, and one beyond the ranking gives all of it.
    for (auto next = ranking.begin(); next != ranking.end() && sizeOf(entries) < count; ++next) {
        entries.push_back(Json::object(entryOf(*next->second, user)));
    }
    return arrayReply(entries);
}

// Needs no visitor, unlike the other handlers here, because nothing in the reply depends on the
// user.
Reply episodeData(Site& site, const Request& request) {
    const Post& post = site.catalogue.movie(request.number("movieID")).post(request.number("postID"));
    return objectReply(
        {{"subs_exist_en", true}, {"subs_exist_ru", true}, {"subtitles", subtitlesOf(*post.clip, site)}});
}

}  // namespace sample_server
