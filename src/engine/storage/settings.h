#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/immortal.h"

namespace engine {

/// Small values that outlast the run, in one file of the writable directory. A key that is missing, or whose
/// value is not of the kind asked for, reads as the fallback. UI thread only.
class Settings {
public:
    static Settings* getInstance();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, std::int64_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool contains(const std::string& key) const { return values_.contains(key); }
    void remove(const std::string& key);

    /// Writes the file if something has changed. False if that failed; the old file is then still there.
    bool flush();

    /// Forgets what was not flushed and reads the file, as a new run does. A damaged file holds nothing.
    void reload();

private:
    friend class Immortal<Settings>;

    Settings() { reload(); }

    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

}  // namespace engine
