#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sample_server {

/// The parts written one after another, as a stream would write them.
template <typename... Parts>
std::string concat(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

/// The pieces between separators, trimmed; empty ones are left out.
std::vector<std::string> split(std::string_view text, char separator);

/// ASCII letters only.
std::string lowerCased(std::string text);

/// Throws std::runtime_error if the file cannot be read.
std::string readFile(const std::string& path);

using Row = std::vector<std::string>;

/// Reads rows of cells separated by "|". A line that starts with "#" is a comment, and an indented one goes
/// on with the row above. Throws std::runtime_error if a row has fewer than `leastCells`.
std::vector<Row> readTable(const std::string& path, std::size_t leastCells);

}  // namespace sample_server
