/*
 * Keeps the player's choices in the shared `Settings` store, each under a key of its own. A switch
 * is a pair of key and default, which its getter, its setter and `reset` all take from the same
 * constant, so they cannot disagree. The setters flush after their one value, whereas `reset`
 * writes everything first and flushes once.
 */
#include "player/player_settings.h"

#include "engine/storage/settings.h"

namespace velunar {
using namespace engine;
namespace {

struct Switch {
    const char* key;
    // Handed to the store as the fallback when reading, and written by `reset`.
    bool initially;
};

// Stored values are found by these key strings, so changing one would lose the choice already
// saved under it.
constexpr const char* kSubtitleSizeKey = "subtitle_size_koef";
constexpr float kInitialSubtitleSize = 1;

constexpr Switch kScenario{"scenario_enabled", true};
constexpr Switch kAutonext{"autonext_enabled", false};
constexpr Switch kEnglishLine{"en_subs_enabled", true};
constexpr Switch kRussianLine{"ru_subs_enabled", true};

bool isOn(const Switch& setting) {
    return Settings::getInstance()->getBool(setting.key, setting.initially);
}

void store(const Switch& setting, bool on) {
    Settings::getInstance()->setBool(setting.key, on);
    Settings::getInstance()->flush();
}

}  // namespace

float PlayerSettingsHelper::getSubtitleSizeKoef() {
    return Settings::getInstance()->getFloat(kSubtitleSizeKey, kInitialSubtitleSize);
}

void PlayerSettingsHelper::setSubtitleSizeKoef(float factor) {
    Settings::getInstance()->setFloat(kSubtitleSizeKey, factor);
    Settings::getInstance()->flush();
}

bool PlayerSettingsHelper::isScenarioEnabled() {
    return isOn(kScenario);
}

void PlayerSettingsHelper::setScenarioEnabled(bool enabled) {
    store(kScenario, enabled);
}

bool PlayerSettingsHelper::isAutonextEnabled() {
    return isOn(kAutonext);
}

void PlayerSettingsHelper::setAutonextEnabled(bool enabled) {
    store(kAutonext, enabled);
}

bool PlayerSettingsHelper::isEnSubsEnabled() {
    return isOn(kEnglishLine);
}

void PlayerSettingsHelper::setEnSubsEnabled(bool enabled) {
    store(kEnglishLine, enabled);
}

bool PlayerSettingsHelper::isRuSubsEnabled() {
    return isOn(kRussianLine);
}

void PlayerSettingsHelper::setRuSubsEnabled(bool enabled) {
    store(kRussianLine, enabled);
}

void PlayerSettingsHelper::reset() {
    Settings* const settings = Settings::getInstance();
    settings->setFloat(kSubtitleSizeKey, kInitialSubtitleSize);
    // A new switch has to join this list, or `reset` would leave it as it was.
    for (const Switch& setting : {kScenario, kAutonext, kEnglishLine, kRussianLine}) {
        settings->setBool(setting.key, setting.initially);
    }
    settings->flush();
}

}  // namespace velunar
