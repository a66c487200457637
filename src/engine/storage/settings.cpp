/*
 * Keeps the settings in memory as a map of texts and moves them to and from one JSON file. The
 * typed getters and setters convert on top of `getString` and `setString`, so whether a text suits
 * a type is settled only on reading. Setters touch memory alone; `changed_` tells `flush` whether
 * there is anything to write. Construction already reads the file, so the writable directory has
 * to be set before the first `getInstance`.
 */
#include "engine/storage/settings.h"

#include <array>
#include <charconv>
#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// One JSON object whose values are all texts.
std::string filePath() {
    return files::writableDirectory() + "settings.json";
}

// Takes the text only as a whole and only if it fits the type. Read as an int, "12" gives 12,
// while "12px", "1.5" and "3000000000" give the fallback. The last check turns away "inf" and
// "nan", which `from_chars` accepts for a float.
template <typename T>
T toNumber(const std::string& text, T fallback) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

/// The shortest text that reads back as the same number.
template <typename T>
std::string toText(T number) {
    std::array<char, 32> digits{};
    // No check for overflow is needed: the longest 64-bit integer takes 20 characters with its
    // sign, and the shortest form of a float is well below 32.
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

// The length is passed along so that a text with a zero byte in it is not cut short.
std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

Settings* Settings::getInstance() {
    static Immortal<Settings> instance;
    return instance.get();
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    // Only the exact words count; a text such as "1" gives the fallback.
    return text == "true" || (text != "false" && fallback);
}

int Settings::getInt(const std::string& key, int fallback) const {
    // A number stored through `setInt` that is too large for an int reads as the fallback here,
    // but in full through `getInt64`.
    return toNumber(getString(key), fallback);
}

std::int64_t Settings::getInt64(const std::string& key, std::int64_t fallback) const {
    return toNumber(getString(key), fallback);
}

float Settings::getFloat(const std::string& key, float fallback) const {
    return toNumber(getString(key), fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Settings::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(const std::string& key, std::int64_t value) {
    setString(key, toText(value));
}

void Settings::setFloat(const std::string& key, float value) {
    setString(key, toText(value));
}

void Settings::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = values_.try_emplace(key);
    // `isNew` is needed because a new entry starts out empty, so storing an empty text under a new
    // key would look like no change. The comparison has to come before the assignment.
    changed_ |= isNew || entry->second != value;
    entry->second = value;
}

void Settings::remove(const std::string& key) {
    changed_ |= values_.erase(key) > 0;
}

bool Settings::flush() {
    if (!changed_) {
        return true;
    }
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    // After a failed write `changed_` stays true, so the next `flush` tries again.
    changed_ = !files::write(filePath(), {text.GetString(), text.GetSize()});
    if (changed_) {
        logLine("settings: cannot write %s", filePath().c_str());
    }
    return !changed_;
}

void Settings::reload() {
    // Emptied first, so a file that cannot be used leaves no old values behind.
    values_.clear();
    changed_ = false;
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting in a damaged file cannot use up the
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(files::read(filePath()).value_or("").c_str());
    if (document.HasParseError() || !document.IsObject()) {
        return;
    }
    for (const auto& member : document.GetObject()) {
        // Members that are not texts are passed over, and the next write leaves them out of the
        // file. If a name occurs twice, the later value wins.
        if (member.value.IsString()) {
            values_[textOf(member.name)] = textOf(member.value);
        }
    }
}

}  // namespace engine
