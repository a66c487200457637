/*
 * Keeps the accounts in one JSON file. toJson and read walk a value recursively by its type and
 * meet in visitMembers, which names the members of each record, so both directions agree on the
 * format. Content of the wrong shape throws Damaged, which readStateFile turns into an error that
 * names the file. Writing goes through a temporary file that replaces the old one in a single
 * step.
 */
#include "sample_server/user.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <rapidjson/document.h>
#include <unistd.h>

#include "sample_server/content/table.h"
#include "sample_server/json.h"

namespace sample_server {
namespace {

using Value = rapidjson::Value;

struct Damaged {};

void require(bool condition) {
    if (!condition) {
        throw Damaged();
    }
}

// Each record names its members once, for reading and for writing.

void visitMembers(Progress& progress, auto&& visit) {
    visit("movie_id", progress.movieId);
    visit("post_id", progress.postId);
    visit("seconds", progress.seconds);
}

void visitMembers(SavedWord& word, auto&& visit) {
    visit("word", word.word);
    visit("translation", word.translation);
    visit("part_of_speech", word.partOfSpeech);
}

// Reading requires every member named here, so after adding or renaming one, files written earlier
// are refused as damaged.
void visitMembers(User& user, auto&& visit) {
    visit("id", user.id);
    visit("name", user.name);
    visit("email", user.email);
    visit("password_hash", user.passwordHash);
    visit("social_id", user.socialId);
    visit("sessions", user.sessions);
    visit("liked", user.likedMovies);
    visit("watched", user.watchedPosts);
    visit("progress", user.progress);
    visit("words", user.words);
    visit("dictionary_stamp", user.dictionaryStamp);
}

template <typename T>
Json toJson(T value) {
    // Has to come before the test for begin(): a string has that too and would be written as an
    // array of characters. read tests for strings first for the same reason.
    if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (requires { value.begin(); }) {
        Json::Array elements;
        for (const auto& element : value) {
            elements.push_back(toJson(element));
        }
        return Json::array(elements);
    } else {
        Json::Members members;
        visitMembers(value,
                     [&](const char* key, const auto& member) { members.emplace_back(key, toJson(member)); });
        return Json::object(members);
    }
}

template <typename T>
void read(const Value& json, T& value) {
    if constexpr (std::is_same_v<T, int>) {
        require(json.IsInt());
        value = json.GetInt();
    } else if constexpr (std::is_same_v<T, std::string>) {
        require(json.IsString());
        // The explicit length keeps text that contains a NUL whole.
        value.assign(json.GetString(), json.GetStringLength());
    } else if constexpr (requires { value.begin(); }) {
        require(json.IsArray());
        for (const Value& item : json.GetArray()) {
            typename T::value_type element{};
            read(item, element);
            // Inserting at the end suits vectors and sets alike; for a set the position is only a
            // hint, and a duplicate is dropped.
            value.insert(value.end(), std::move(element));
        }
    } else {
        visitMembers(value, [&](const char* key, auto& member) {
            require(json.IsObject() && json.HasMember(key));
            read(json[key], member);
        });
    }
}

}  // namespace

Users readStateFile(const std::string& path) {
    Users users;
    if (!std::filesystem::exists(path)) {
        return users;
    }
    try {
        rapidjson::Document document;
        // The iterative parser does not recurse, so deep nesting in the file cannot exhaust the
        // stack.
        require(!document.Parse<rapidjson::kParseIterativeFlag>(readFile(path).c_str()).HasParseError());
        read(document, users);
        int id = 0;
        for (const User& user : users) {
            // Ids must run 1, 2, 3 in file order, so that the user with id n is the nth; 1
            // followed by 3 is refused.
            require(user.id == ++id);
        }
    } catch (const Damaged&) {
        throw std::runtime_error("the state file " + path + " is damaged");
    }
    return users;
}

void writeStateFile(const std::string& path, const Users& users) {
    const std::string text = toJson(users).text();
    std::string temporary = path + ".XXXXXX";
    // mkstemp writes the chosen name over the six X's. The file lies beside the target because
    // rename cannot cross file systems.
    const int file = mkstemp(temporary.data());
    if (file < 0) {
        throw std::runtime_error("cannot write beside " + path);
    }
    // fsync comes before the rename, so that a crash cannot leave the final name on content that
    // never reached the disk.
    const bool isWritten = write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    // close stands first so that it runs even after a failed write. The rename happens only if all
    // before it succeeded; until then the old state file is untouched.
    if (close(file) != 0 || !isWritten || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace sample_server
