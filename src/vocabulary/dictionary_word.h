#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunar {

class JsonView;

/// One entry of the personal dictionary.
struct DictionaryWord {
    static constexpr int kNoId = -1;

    /// Grows with every word that is added, so it orders the words by date.
    int user_word_id = kNoId;
    int word_id = kNoId;
    std::string word;
    std::string article;
    std::string base_word;
    std::string translation;
    std::string sound_url;
    std::string video_url;
};

/// A member that is missing or of another type keeps its default.
DictionaryWord parseDictionaryWord(JsonView object);

/// The newest word first.
inline constexpr std::string_view kSortByDate = "date";
/// By code point: capitals before small letters, Latin before Cyrillic.
inline constexpr std::string_view kSortByAlphabet = "alphabet";

/// Any order but those two leaves the words as they are.
void sortDictionary(std::vector<DictionaryWord>& words, std::string_view order);

}  // namespace velunar
