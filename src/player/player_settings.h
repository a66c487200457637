#pragma once

namespace velunar {

/// The player's choices that outlast the run. Each change is on disk before its setter returns.
class PlayerSettingsHelper {
public:
    PlayerSettingsHelper() = delete;

    /// The factor on the font sizes of both subtitle lines.
    static float getSubtitleSizeKoef();
    static void setSubtitleSizeKoef(float factor);

    /// Whether a pause lists the latest phrases.
    static bool isScenarioEnabled();
    static void setScenarioEnabled(bool enabled);

    /// Whether the end of an episode counts down to the next one.
    static bool isAutonextEnabled();
    static void setAutonextEnabled(bool enabled);

    static bool isEnSubsEnabled();
    static void setEnSubsEnabled(bool enabled);

    static bool isRuSubsEnabled();
    static void setRuSubsEnabled(bool enabled);

    /// Stores the default of every choice.
    static void reset();
};

}  // namespace velunar
