#pragma once

namespace velunar {

/// When a popup was last shown, kept in the settings under `key`.
class ShowTime {
public:
    constexpr explicit ShowTime(const char* key) : key_(key) {}

    bool isRecorded() const;
    bool isAtLeastAgo(int seconds) const;

    /// Makes it the present moment.
    void record() const;

private:
    const char* key_;
};

}  // namespace velunar
