#pragma once

#include <set>
#include <string>
#include <vector>

namespace sample_server {

/// Where a user stopped in a film or an episode.
struct Progress {
    int movieId = 0;
    /// The episode's id, or the movie's for a film.
    int postId = 0;
    int seconds = 0;
};

struct SavedWord {
    std::string word;
    std::string translation;
    std::string partOfSpeech;
};

struct User {
    /// 0 for a visitor who has not signed in.
    int id = 0;
    std::string name;
    std::string email;
    /// Empty for an account that has no password.
    std::string passwordHash;
    /// "NETWORK:ID" for an account that a social network signs in.
    std::string socialId;
    /// Hashes of the cookies, so that reading the state file signs nobody in.
    std::set<std::string> sessions;

    std::set<int> likedMovies;
    /// Films and episodes.
    std::set<int> watchedPosts;
    /// The latest last.
    std::vector<Progress> progress;
    /// Oldest first.
    std::vector<SavedWord> words;
    /// Grows with every change to `words`.
    int dictionaryStamp = 0;
};

/// A user's id is its position, counted from 1.
using Users = std::vector<User>;

/// A missing file holds no users. Throws std::runtime_error for a damaged one, which is left as it is.
Users readStateFile(const std::string& path);

/// Replaces the file in one step; it has mode 0600. Throws std::runtime_error on failure.
void writeStateFile(const std::string& path, const Users& users);

}  // namespace sample_server
