#pragma once

#include <string>
#include <vector>

#include "engine/base/immortal.h"

namespace engine {

/// The cookies of all HTTP traffic, kept between runs in a private file of the writable directory. A cookie
/// is a line of the Netscape format; libcurl does the matching and expiring. UI thread only.
class CookieJar {
public:
    /// What a request takes along.
    struct Snapshot {
        std::vector<std::string> cookies;
        /// How often the jar had been cleared.
        unsigned generation = 0;
    };

    static CookieJar* getInstance();

    Snapshot snapshot() const { return contents_; }

    /// Takes over what a reply changed, which is how `after` differs from `before`. Does nothing if the jar
    /// has been cleared since.
    void merge(const Snapshot& before, const std::vector<std::string>& after);

    /// Writes the file if something has changed; false if that failed.
    bool flush();

    /// Empties the jar and removes its file; false if the file stays.
    bool clear();

    /// Forgets what was not flushed and reads the file, as a new run does.
    void reload();

private:
    friend class Immortal<CookieJar>;

    CookieJar() { reload(); }

    Snapshot contents_;
    bool changed_ = false;
};

}  // namespace engine
