#pragma once

#include <string>
#include <variant>

#include "engine/base/geometry.h"

namespace host {

struct Options {
    /// Empty when not given. The host only carries these two to whoever starts the application.
    std::string apiUrl;
    std::string staticUrl;

    /// Empty for "velunar" in the user's data folder.
    std::string dataDirectory;
    engine::Size size{1280, 720};
    int dpi = 320;
    /// Empty for the system's authorities.
    std::string caFile;
};

/// The run is over before it began: the help, the version or one line about a bad option has been printed.
struct EarlyExit {
    int status = 0;
};

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv);

}  // namespace host
