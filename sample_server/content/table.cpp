/*
 * Reads text tables in two passes: the first joins indented lines to the row above, the second
 * cuts each row into cells. Since split leaves out empty pieces, an empty cell would shift those
 * after it to the left.
 */
#include "sample_server/content/table.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sample_server {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (const std::size_t first = piece.find_first_not_of(' '); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
        }
        // The last piece has no separator after it, so the step is capped at what remains.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string lowerCased(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return text;
}

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return concat(file.rdbuf());
}

std::vector<Row> readTable(const std::string& path, std::size_t leastCells) {
    std::vector<std::string> rowTexts;
    std::istringstream lines(readFile(path));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        // Only a "#" in the first column starts a comment; after an indent it is text of the row
        // above.
        if (indent == std::string::npos || line.starts_with('#')) {
            continue;
        }
        if (indent > 0 && !rowTexts.empty()) {
            // Keeps one space of the indent, so that the words on either side of the line break
            // stay apart.
            rowTexts.back() += line.substr(indent - 1);
        } else {
            rowTexts.push_back(line);
        }
    }

    std::vector<Row> rows;
    for (const std::string& text : rowTexts) {
        rows.push_back(split(text, '|'));
        if (rows.back().size() < leastCells) {
            throw std::runtime_error(concat(path, ": cells are missing in \"", text, '"'));
        }
    }
    return rows;
}

}  // namespace sample_server
