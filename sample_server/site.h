#pragma once

#include <string>

#include "sample_server/accounts.h"
#include "sample_server/catalogue.h"
#include "sample_server/server.h"

namespace sample_server {

/// All that the handlers work with. A handler returns its reply or throws a Refusal.
struct Site {
    const Options options;
    const Catalogue catalogue{options.contentDirectory, options.titleCount};
    Accounts accounts{options};
    /// "http://127.0.0.1:PORT", known once the port is.
    std::string origin;
};

/// Finds the request's handler. Never throws: a failure is a reply with its status.
Reply route(Site& site, const Request& request);

// titles_api.cpp
Reply listTitles(Site& site, const Request& request);
Reply titleInfo(Site& site, const Request& request);
Reply similarTitles(Site& site, const Request& request);
Reply episodeData(Site& site, const Request& request);

// viewing_api.cpp
Reply videoUrls(Site& site, const Request& request);
Reply toggleLike(Site& site, const Request& request);
Reply toggleWatched(Site& site, const Request& request);
Reply updateProgress(Site& site, const Request& request);
/// A series is watched when all its episodes are.
bool hasWatched(const User& user, const Movie& movie);

// words_api.cpp
Reply wordInfo(Site& site, const Request& request);
Reply addWord(Site& site, const Request& request);
Reply savedWords(Site& site, const Request& request);
Reply dictionaryStamp(Site& site, const Request& request);

// static_files.cpp
Reply staticFile(Site& site, const Request& request);

}  // namespace sample_server
