#pragma once

#include <map>
#include <string>
#include <vector>

/// The files of tables/ as records. The generator makes media of them, and the server replies.
namespace sample_server {

constexpr int kStillsPerTitle = 8;

/// Names in palettes.txt, of a landscape, and in shapes.svg.
struct Setting {
    std::string palette;
    std::string landscape;
    std::string motif;
};

struct Names {
    std::string en;
    std::string ru;
};

struct Title {
    std::string slug;
    int mediaType = 0;
    int year = 0;
    int difficulty = 0;
    int accent = 0;
    int ageLimit = 0;
    double rating = 0;
    /// The running time of a film, of which its clip is an excerpt.
    int minutes = 0;
    std::vector<int> genres;
    std::string country;
    Setting setting;
    std::vector<std::string> clips;
    Names name;
    Names description;
    /// The names of the episodes; empty for a film.
    std::vector<std::vector<Names>> seasons;
};

struct Person {
    std::string key;
    Names name;
    std::string voice;
    std::string hairstyle;
    std::string hair;
    std::string skin;
    std::string clothes;
    std::string backdrop;
};

struct Line {
    std::string person;
    /// English with expression and explanation tags, in which "{server}" stands for the server's address.
    std::string markup;
    std::string ru;
    /// Seconds; known only once the line has been spoken.
    double start = 0;
    double finish = 0;
};

struct Clip {
    std::string name;
    Setting setting;
    std::string leftPerson;
    std::string rightPerson;
    bool isHls = false;
    /// How long the picture runs on after the last line.
    double tailSeconds = 0;
    std::vector<Line> lines;

    double seconds() const { return lines.back().finish + tailSeconds; }
};

struct Speaker {
    std::string name;
    Names accent;
    std::string voice;
};

struct Sense {
    std::string partOfSpeech;
    std::vector<std::string> meanings;
};

struct Word {
    /// The base form first.
    std::vector<std::string> forms;
    std::vector<Sense> senses;
};

struct Content {
    std::vector<Title> titles;
    std::map<std::string, Person> people;
    std::map<std::string, Clip> clips;
    /// A speaker's id is its position here, counted from 1.
    std::vector<Speaker> speakers;
    /// A word's position here is its id, and names its recordings.
    std::vector<Word> words;
};

/// Throws std::runtime_error if a table is missing or malformed.
Content readContent(const std::string& directory);

/// Fills in the times of the lines from the tables that the generator leaves in `directory`.
void readLineTimes(Content& content, const std::string& directory);

std::string withoutTags(const std::string& markup);

}  // namespace sample_server
