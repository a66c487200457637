#include "support/curl_time_limits.h"

#include <algorithm>
#include <cstdarg>
#include <mutex>

// Else curl_easy_setopt is also a macro, which would stand in the way of defining it here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

namespace {

struct Handle {
    CURL* handle;
    engine::HttpTimeouts limits;
    /// A later handle may come at the same address.
    bool isCleanedUp = false;
};

struct Noted {
    std::mutex mutex;  // guards what follows
    bool isNoting = false;
    std::vector<Handle> handles;

    void note(CURL* handle, CURLoption option, long seconds) {
        const std::scoped_lock lock(mutex);
        if (!isNoting) {
            return;
        }
        auto found = std::ranges::find_if(
            handles, [handle](const Handle& noted) { return noted.handle == handle && !noted.isCleanedUp; });
        if (found == handles.end()) {
            found = handles.insert(handles.end(), {.handle = handle, .limits = {0, 0, 0}});
        }
        engine::HttpTimeouts& given = found->limits;
        (option == CURLOPT_CONNECTTIMEOUT   ? given.connect
         : option == CURLOPT_LOW_SPEED_TIME ? given.read
                                            : given.total) = static_cast<int>(seconds);
    }

    void forget(CURL* handle) {
        const std::scoped_lock lock(mutex);
        for (Handle& noted : handles) {
            noted.isCleanedUp = noted.isCleanedUp || noted.handle == handle;
        }
    }
};

Noted& noted() {
    static Noted* const instance = new Noted;  // also for handles set up while the program ends
    return *instance;
}

}  // namespace

// These two take the place of libcurl's own in every program that uses the class above.

extern "C" void curl_easy_cleanup(CURL* handle) {
    using Cleanup = void (*)(CURL*);
    static const auto libcurlCleanup = reinterpret_cast<Cleanup>(dlsym(RTLD_NEXT, "curl_easy_cleanup"));
    noted().forget(handle);
    libcurlCleanup(handle);
}

extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    using SetOption = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto libcurlSetOption = reinterpret_cast<SetOption>(dlsym(RTLD_NEXT, "curl_easy_setopt"));
    std::va_list arguments;
    va_start(arguments, option);
    CURLcode result = CURLE_OK;
    // The number of an option tells the type of its value.
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        const long value = va_arg(arguments, long);
        if (option == CURLOPT_CONNECTTIMEOUT || option == CURLOPT_LOW_SPEED_TIME ||
            option == CURLOPT_TIMEOUT) {
            noted().note(handle, option, value);
        }
        result = libcurlSetOption(handle, option, value);
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = libcurlSetOption(handle, option, va_arg(arguments, curl_off_t));
    } else {
        result = libcurlSetOption(handle, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

namespace test {

CurlTimeLimits::CurlTimeLimits() {
    const std::scoped_lock lock(noted().mutex);
    noted().isNoting = true;
    noted().handles.clear();
}

CurlTimeLimits::~CurlTimeLimits() {
    const std::scoped_lock lock(noted().mutex);
    noted().isNoting = false;
}

std::vector<engine::HttpTimeouts> CurlTimeLimits::seen() const {
    const std::scoped_lock lock(noted().mutex);
    std::vector<engine::HttpTimeouts> limits;
    for (const Handle& handle : noted().handles) {
        limits.push_back(handle.limits);
    }
    return limits;
}

}  // namespace test
