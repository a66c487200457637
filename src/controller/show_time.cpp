/*
 * Keeps one moment in the settings, with 0 standing for never.
 */
#include "controller/show_time.h"

#include "controller/model.h"
#include "engine/storage/settings.h"

namespace velunar {
using namespace engine;

bool ShowTime::isRecorded() const {
    return Settings::getInstance()->getInt64(key_) != 0;
}

bool ShowTime::isAtLeastAgo(int seconds) const {
    // The limit itself counts: recorded at 1000, 60 seconds have passed from 1060 on. A stored 0
    // passes as well, so callers ask `isRecorded` separately.
    return Settings::getInstance()->getInt64(key_) <= VelunarModel::getInstance()->now() - seconds;
}

void ShowTime::record() const {
    Settings::getInstance()->setInt(key_, VelunarModel::getInstance()->now());
    Settings::getInstance()->flush();
}

}  // namespace velunar
