/*
 * Numbers the titles of the content as movies and posts, repeating titles when a larger catalogue
 * is asked for, and finds movies by id or slug. The constructor reads the tables, then the line
 * times, and then builds the movies. Movies and posts point into content_, so it must stay in
 * place once they are built.
 */
#include "sample_server/catalogue.h"

#include <algorithm>

#include "sample_server/content/table.h"
#include "sample_server/json.h"

namespace sample_server {
namespace {

constexpr int kIdsPerSeries = 100;
constexpr Refusal kUnknownTitle{status::kNotFound, "unknown_title"};

// A film gets one post under its movie id. Episode ids run on across seasons while episode numbers
// restart: movie 3 gets 100301, 100302 and so on. Beyond 100 episodes, a title's ids would reach
// those of the next movie.
std::vector<Post> postsOf(const Title& title, int movieId, const Content& content) {
    std::vector<Post> posts;
    // Takes the clips in turn by the number of posts so far: with two clips, the third episode
    // shows the first one again.
    const auto nextClip = [&] { return &content.clips.at(title.clips[posts.size() % title.clips.size()]); };
    if (title.seasons.empty()) {
        return {{.id = movieId, .name = &title.name, .clip = nextClip()}};
    }
    int id = kMostTitles + movieId * kIdsPerSeries;
    int season = 0;
    for (const std::vector<Names>& names : title.seasons) {
        ++season;
        int episode = 0;
        for (const Names& name : names) {
            posts.push_back({++id, season, ++episode, &name, nextClip()});
        }
    }
    return posts;
}

}  // namespace

const Post& Movie::post(int postId) const {
    const auto found = std::ranges::find(posts, postId, &Post::id);
    if (found == posts.end()) {
        throw Refusal{status::kNotFound, "unknown_episode"};
    }
    return *found;
}

Catalogue::Catalogue(const std::string& directory, int titleCount)
    : content_(readContent(directory + "/text")) {
    readLineTimes(content_, directory + "/text");
    const std::size_t distinct = content_.titles.size();
    const std::size_t count =
        titleCount > 0 ? static_cast<std::size_t>(std::min(titleCount, kMostTitles)) : distinct;
    for (std::size_t i = 0; i < count; ++i) {
        const Title& title = content_.titles[i % distinct];
        // With 10 distinct titles, i = 12 repeats the third as id 13, with "-2" after its slug and
        // " 2" after its names.
        const auto sequel = [&](char separator) {
            return i < distinct ? "" : concat(separator, i / distinct + 1);
        };
        const int id = static_cast<int>(i) + 1;
        movies_.push_back({.id = id,
                           .slug = title.slug + sequel('-'),
                           .name = {title.name.en + sequel(' '), title.name.ru + sequel(' ')},
                           .title = &title,
                           .posts = postsOf(title, id, content_)});
        idsBySlug_[movies_.back().slug] = id;
    }
}

const Movie& Catalogue::movie(int id) const {
    if (!hasMovie(id)) {
        throw kUnknownTitle;
    }
    return movies_[static_cast<std::size_t>(id - 1)];
}

const Movie& Catalogue::movie(const std::string& slug) const {
    const auto found = idsBySlug_.find(slug);
    if (found == idsBySlug_.end()) {
        throw kUnknownTitle;
    }
    return movie(found->second);
}

std::vector<std::string> wordsOf(const Line& line) {
    std::string text = lowerCased(withoutTags(line.markup));
    std::erase_if(
        text, [](char letter) { return std::string_view("!\",.:?").find(letter) != std::string_view::npos; });
    return split(text, ' ');
}

std::vector<std::string> expressionsOf(const Line& line) {
    std::vector<std::string> bases;
    for (const std::string& tag : split(line.markup, '<')) {
        if (tag.starts_with("expr base=")) {
            // Splitting at the quotes puts the base second, so base="give up" yields "give up"; a
            // tag with no quotes makes at() throw.
            bases.push_back(split(tag, '"').at(1));
        }
    }
    return bases;
}

}  // namespace sample_server
