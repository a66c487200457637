#pragma once

#include <string>

namespace velunar {

inline constexpr int kSecondsInHour = 3600;

/// " 12:30 / 59:59 ". Both times have hours if the total has.
std::string progressText(int seconds, int totalSeconds);

/// Asks whether to go on watching from there.
std::string resumeQuestion(int seconds);

}  // namespace velunar
