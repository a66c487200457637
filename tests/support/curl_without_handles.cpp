#include "support/curl_without_handles.h"

#include <atomic>

#include <curl/curl.h>
#include <dlfcn.h>

namespace {

std::atomic<bool> isRefusing = false;

}  // namespace

// Takes the place of libcurl's own in every program that uses the class above.
extern "C" CURL* curl_easy_init() {
    using Init = CURL* (*)();
    static const auto libcurlInit = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "curl_easy_init"));
    return isRefusing ? nullptr : libcurlInit();
}

namespace test {

CurlWithoutHandles::CurlWithoutHandles() {
    isRefusing = true;
}

CurlWithoutHandles::~CurlWithoutHandles() {
    isRefusing = false;
}

}  // namespace test
