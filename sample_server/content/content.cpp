/*
 * Turns the rows of the tables into linked records. readTable checks that a row has enough cells,
 * and the code here then takes them strictly by position, so the order of the columns is fixed by
 * the order of the fields. readContent leaves the times of the lines at zero; readLineTimes fills
 * them in as a second step, because its tables exist only after the clips have been performed.
 */
#include "sample_server/content/content.h"

#include "sample_server/content/table.h"

namespace sample_server {
namespace {

/// Hands out the cells of a row from left to right, the order in which braced initialisers ask for them.
class Cells {
public:
    // Keeps a reference, so the row must outlive this object.
    explicit Cells(const Row& row) : row_(row) {}

    // Throws std::out_of_range past the last cell. The callers rely on braces, which evaluate from
    // left to right; function arguments in parentheses would give no such order.
    const std::string& text() { return row_.at(next_++); }
    int integer() { return std::stoi(text()); }
    double real() { return std::stod(text()); }
    Names names() { return {text(), text()}; }
    Setting setting() { return {text(), text(), text()}; }

    std::vector<int> integers() {
        std::vector<int> values;
        for (const std::string& piece : split(text(), ' ')) {
            values.push_back(std::stoi(piece));
        }
        return values;
    }

    // Copies what has not been taken yet, without moving on.
    Row rest() const { return {row_.begin() + static_cast<std::ptrdiff_t>(next_), row_.end()}; }

private:
    const Row& row_;
    std::size_t next_ = 0;
};

std::vector<Title> readTitles(const std::string& directory) {
    std::map<std::string, std::vector<std::vector<Names>>> seasons;
    for (const Row& row : readTable(directory + "/seasons.txt", 2)) {
        Cells cells(row);
        // Each row adds one more season to its title, so the order of the rows numbers the
        // seasons.
        std::vector<Names>& episodes = seasons[cells.text()].emplace_back();
        for (const std::string& names : cells.rest()) {
            episodes.push_back(Cells(split(names, '/')).names());
        }
    }

    std::vector<Title> titles;
    for (const Row& row : readTable(directory + "/titles.txt", 18)) {
        Cells cells(row);
        // The 18 cells are ten single ones, three of the setting, one of clips, and two each for
        // name and description. Seasons come from the other table by slug; a title without rows
        // there gets an empty list, which marks it as a film.
        titles.push_back({.slug = cells.text(),
                          .mediaType = cells.integer(),
                          .year = cells.integer(),
                          .difficulty = cells.integer(),
                          .accent = cells.integer(),
                          .ageLimit = cells.integer(),
                          .rating = cells.real(),
                          .minutes = cells.integer(),
                          .genres = cells.integers(),
                          .country = cells.text(),
                          .setting = cells.setting(),
                          .clips = split(cells.text(), ' '),
                          .name = cells.names(),
                          .description = cells.names(),
                          .seasons = seasons[row.front()]});
    }
    return titles;
}

Clip readClip(const Row& row, const std::string& directory) {
    Cells cells(row);
    Clip clip{cells.text(), cells.setting(), cells.text(), cells.text(), cells.text() == "hls", cells.real()};
    for (const Row& line : readTable(concat(directory, "/clips/", clip.name, ".txt"), 3)) {
        clip.lines.push_back({line[0], line[1], line[2]});
    }
    return clip;
}

// A row "go,went | verb:move,leave" gives the forms "go" and "went" and one sense, "verb", with
// two meanings. A sense without a colon makes at() throw.
Word readWord(const Row& row) {
    Cells cells(row);
    Word word{.forms = split(cells.text(), ',')};
    for (const std::string& cell : cells.rest()) {
        const Row sense = split(cell, ':');
        word.senses.push_back({sense.at(0), split(sense.at(1), ',')});
    }
    return word;
}

}  // namespace

Content readContent(const std::string& directory) {
    Content content{.titles = readTitles(directory)};
    for (const Row& row : readTable(directory + "/people.txt", 9)) {
        content.people[row[0]] = {row[0], {row[1], row[2]}, row[3], row[4], row[5], row[6], row[7], row[8]};
    }
    for (const Row& row : readTable(directory + "/clips.txt", 8)) {
        content.clips[row[0]] = readClip(row, directory);
    }
    for (const Row& row : readTable(directory + "/speakers.txt", 4)) {
        content.speakers.push_back({row[0], {row[1], row[2]}, row[3]});
    }
    for (const Row& row : readTable(directory + "/words.txt", 2)) {
        content.words.push_back(readWord(row));
    }
    return content;
}

void readLineTimes(Content& content, const std::string& directory) {
    for (auto& [name, clip] : content.clips) {
        const std::vector<Row> times = readTable(concat(directory, "/clips/", name, ".times"), 2);
        for (std::size_t i = 0; i < clip.lines.size(); ++i) {
            // Row i belongs to line i. Fewer rows than lines throw std::out_of_range, so the times
            // must come from the same script.
            Cells cells(times.at(i));
            clip.lines[i].start = cells.real();
            clip.lines[i].finish = cells.real();
        }
    }
}

// Drops the tags but keeps the text between an opening and a closing one, with its spaces. After a
// "<", nothing is kept until the next ">".
std::string withoutTags(const std::string& markup) {
    std::string text;
    bool inTag = false;
    for (const char letter : markup) {
        if (letter == '<' || letter == '>') {
            inTag = letter == '<';
        } else if (!inTag) {
            text += letter;
        }
    }
    return text;
}

}  // namespace sample_server
