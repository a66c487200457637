/*
 * Keeps the saved words as one JSON array in a file of the writable directory. Nothing is held in
 * memory between calls: each one reads the file anew, and adding or removing rebuilds the array
 * and writes it back whole. A missing file, one that does not parse and one whose root is no array
 * look alike to `addWord` and `getWords`; the first then starts a new array, the second gives no
 * words.
 */
#include "core/local_storage.h"

#include <algorithm>

#include "core/json.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

constexpr char kWordsFile[] = "words";

std::string pathOf(const std::string& name) {
    return files::writableDirectory() + name;
}

JsonDocument readWordsFile() {
    JsonDocument stored;
    LocalStorage::readJsonDocFromFile(kWordsFile, stored);
    return stored;
}

/// The user's words may still be in a damaged file, so it gets a name that no earlier one has.
bool setWordsFileAside() {
    const std::string path = pathOf(kWordsFile);
    std::string aside = path + ".damaged";
    // Tries "words.damaged", then "words.damaged2", "words.damaged3" and so on until a name is
    // free.
    for (int number = 2; files::exists(aside); ++number) {
        aside = path + ".damaged" + std::to_string(number);
    }
    // Without a file there is nothing to rescue, which counts as success; the very first word
    // takes this way.
    return !files::exists(path) || files::rename(path, aside);
}

}  // namespace

bool LocalStorage::writeJsonDocToFile(const JsonDocument& doc, const std::string& name) {
    return files::write(pathOf(name), doc.toText());
}

void LocalStorage::readJsonDocFromFile(const std::string& name, JsonDocument& doc) {
    if (!files::exists(pathOf(name))) {
        return;
    }
    JsonDocument parsed(files::read(pathOf(name)).value_or(""));
    if (parsed.isValid()) {
        doc = std::move(parsed);
    } else {
        logLine("json parse error while read file");
    }
}

bool LocalStorage::addWord(const MyWordStruct& word) {
    logLine("add word to local storage...");
    JsonDocument stored = readWordsFile();
    if (!stored.root().isArray()) {
        if (!setWordsFileAside()) {
            return false;
        }
        stored = JsonDocument::emptyArray();
    }
    writeMyWordStruct(word, stored.edit().appendObject());
    return writeJsonDocToFile(stored, kWordsFile);
}

std::vector<MyWordStruct> LocalStorage::getWords() {
    const JsonDocument stored = readWordsFile();
    if (!stored.root().isArray()) {
        logLine("json doc isn't array!");
    }
    std::vector<MyWordStruct> words;
    for (const JsonView item : stored.root().items()) {
        words.push_back(parseMyWordStruct(item));
    }
    return words;
}

bool LocalStorage::removeWords(const std::vector<MyWordStruct>& words) {
    std::vector<MyWordStruct> kept = getWords();
    // Words are equal only if all their fields are, so an entry with another translation stays,
    // while exact duplicates go together.
    if (std::erase_if(kept, [&](const MyWordStruct& word) { return std::ranges::count(words, word) > 0; }) ==
        0) {
        // Nothing matched, so the file is not rewritten.
        return true;
    }
    if (kept.empty()) {
        return clearWords();
    }
    JsonDocument stored = JsonDocument::emptyArray();
    for (const MyWordStruct& word : kept) {
        writeMyWordStruct(word, stored.edit().appendObject());
    }
    return writeJsonDocToFile(stored, kWordsFile);
}

bool LocalStorage::clearWords() {
    return files::remove(pathOf(kWordsFile));
}

}  // namespace velunar
