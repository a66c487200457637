/*
 * Fills dictionary entries from JSON and sorts lists of them by one of two named orders.
 */
#include "vocabulary/dictionary_word.h"

#include "core/json.h"
#include "core/selection_sort.h"
#include "core/string_utils.h"

namespace velunar {

DictionaryWord parseDictionaryWord(JsonView object) {
    return {
        .user_word_id = object["user_word_id"].asInt(DictionaryWord::kNoId),
        .word_id = object["word_id"].asInt(DictionaryWord::kNoId),
        .word = object["word"].asString(),
        .article = object["article"].asString(),
        .base_word = object["base_word"].asString(),
        .translation = object["translation"].asString(),
        .sound_url = object["sound_url"].asString(),
        .video_url = object["video_url"].asString(),
    };
}

void sortDictionary(std::vector<DictionaryWord>& words, std::string_view order) {
    if (order == kSortByDate) {
        // Ids 5, 9 and 7 come out as 9, 7, 5, the latest addition leading.
        selectionSort(words, &DictionaryWord::user_word_id, std::greater());
    } else if (order == kSortByAlphabet) {
        // Words are compared as wide strings, so "Zug" (Z is 90) goes before "apfel" (a is 97).
        const auto codePoints = [](const DictionaryWord& entry) {
            return TavrikStringUtils::string2wstring(entry.word);
        };
        selectionSort(words, codePoints, std::less());
    }
}

}  // namespace velunar
