#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample_server/content/content.h"

namespace sample_server {

/// Keeps the ids of movies apart from those of episodes.
constexpr int kMostTitles = 100000;

/// Something to watch: an episode, or the whole of a film.
struct Post {
    /// A film's is its movie id.
    int id = 0;
    /// Both 0 for a film.
    int season = 0;
    int episode = 0;
    const Names* name = nullptr;
    const Clip* clip = nullptr;
};

/// An entry of the catalogue. A stretched catalogue has several for each title.
struct Movie {
    int id = 0;
    std::string slug;
    Names name;
    const Title* title = nullptr;
    std::vector<Post> posts;

    bool isSeries() const { return !title->seasons.empty(); }
    /// Throws a Refusal if the movie has no such post.
    const Post& post(int postId) const;
};

/// The content, numbered. It never changes, so any thread may read it.
class Catalogue {
public:
    /// `directory` is the generator's output. A `titleCount` of 0 takes each title once.
    Catalogue(const std::string& directory, int titleCount);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const Content& content() const { return content_; }
    const std::vector<Movie>& movies() const { return movies_; }

    bool hasMovie(int id) const { return id >= 1 && id <= std::ssize(movies_); }
    /// Both throw a Refusal if there is no such movie.
    const Movie& movie(int id) const;
    const Movie& movie(const std::string& slug) const;

private:
    Content content_;
    std::vector<Movie> movies_;
    std::map<std::string, int> idsBySlug_;
};

/// The words of a line, in lower case and without punctuation.
std::vector<std::string> wordsOf(const Line& line);

/// The base forms of a line's expressions.
std::vector<std::string> expressionsOf(const Line& line);

}  // namespace sample_server
