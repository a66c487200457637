#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Like `logLine`, for what points at a mistake in the program or its package, such as a missing picture.
/// Tests fail on a warning that they did not expect.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

using LogSink = std::function<void(const std::string& line, bool isWarning)>;

/// Sends the log to `sink` instead of stderr; an empty sink restores stderr.
void setLogSink(LogSink sink);

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

}  // namespace engine
