/*
 * Formats playback times given in whole seconds.
 */
#include "player/time_text.h"

#include "engine/base/log.h"

namespace velunar {
using namespace engine;
namespace {

constexpr int kSecondsInMinute = 60;

// 3725 seconds give "01:02:05" with hours and "02:05" without, where the full hour is simply left
// out.
std::string clockText(int seconds, bool showsHours) {
    const std::string hours = showsHours ? formatText("%02d:", seconds / kSecondsInHour) : "";
    return hours +
           formatText("%02d:%02d", seconds % kSecondsInHour / kSecondsInMinute, seconds % kSecondsInMinute);
}

}  // namespace

std::string progressText(int seconds, int totalSeconds) {
    // The total decides for both, so 90 seconds of 3600 read "00:01:30 / 01:00:00".
    const bool showsHours = totalSeconds >= kSecondsInHour;
    return " " + clockText(seconds, showsHours) + " / " + clockText(totalSeconds, showsHours) + " ";
}

std::string resumeQuestion(int seconds) {
    return "Продолжить просмотр с " + clockText(seconds, seconds >= kSecondsInHour) + "?";
}

}  // namespace velunar
