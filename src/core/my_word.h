#pragma once

#include <string>
#include <vector>

namespace velunar {

class JsonEditor;
class JsonView;

/// A word that the user chose to keep, with the place where it was met.
struct MyWordStruct {
    int id = 0;
    int user_video_id = 0;
    int word_id = 0;
    std::string word;
    std::string part_of_speech;
    std::string translation;
    std::string user_translation;
    /// The episode or film, and the subtitle line in it.
    int post_id = 0;
    int piece_index = 0;
    std::string lemma;
    std::string phrase_audio;
    /// The audio URLs of the word's pronunciations.
    std::vector<std::string> speakers;
    std::string post_phrase_en;
    std::string post_phrase_ru;
    std::string video_phrase_url;
    std::string video_poster_url;

    friend bool operator==(const MyWordStruct&, const MyWordStruct&) = default;
};

/// A member that is missing or of another type keeps its default.
MyWordStruct parseMyWordStruct(JsonView object);

/// Fills an empty object.
void writeMyWordStruct(const MyWordStruct& word, JsonEditor object);

}  // namespace velunar
