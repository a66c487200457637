/*
 * Formats printf-style messages and passes each line to one process-wide sink, or to stderr while
 * none is set. The text is built before the lock is taken. The mutex then covers both the sink and
 * its call, so lines from several threads come out one at a time.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/base/immortal.h"

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

Log& theLog() {
    static Immortal<Log> log;
    return *log;
}

std::string formatList(const char* format, va_list arguments) {
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    // After a failure the buffer's content is undefined, so it is neither read nor freed.
    if (length < 0) {
        return {};
    }
    std::string text(buffer, length);
    std::free(buffer);
    return text;
}

void write(const std::string& line, bool isWarning) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (log.sink) {
        // Called with the non-recursive mutex held, so a sink must not log or replace the sink
        // itself.
        log.sink(line, isWarning);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(formatList(format, arguments), false);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(formatList(format, arguments), true);
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
