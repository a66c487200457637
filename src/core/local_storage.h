#pragma once

#include <string>
#include <vector>

#include "core/my_word.h"

namespace velunar {

class JsonDocument;

/// The words that were saved while nobody was signed in, kept in one file until they can be uploaded.
class LocalStorage {
public:
    /// `name` is relative to the writable directory. False if that failed; the old content is then kept.
    static bool writeJsonDocToFile(const JsonDocument& doc, const std::string& name);

    /// Leaves `doc` as it is when the file is missing or does not parse.
    static void readJsonDocFromFile(const std::string& name, JsonDocument& doc);

    /// Does not look for duplicates. False if the word could not be written. A file that cannot be read is
    /// set aside, not overwritten.
    static bool addWord(const MyWordStruct& word);

    /// In the order of adding.
    static std::vector<MyWordStruct> getWords();

    /// Removes the entries that equal one of `words`, and the file with the last one. False if that failed.
    static bool removeWords(const std::vector<MyWordStruct>& words);

    /// True if the file is gone afterwards.
    static bool clearWords();
};

}  // namespace velunar
