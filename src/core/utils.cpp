/*
 * Thin helpers over libcurl, the directory functions of the C library and plain values. None keeps
 * state between calls, so they can be called in any order. Text that libcurl can't convert comes
 * back unchanged, and a directory that can't be opened gives an empty list.
 */
#include "core/utils.h"

#include <cmath>
#include <memory>

#include <curl/curl.h>
#include <dirent.h>

#include "engine/net/http_request.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

std::string Utils::getURLEncoded(const std::string& text) {
    const CurlText encoded(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : text;
}

std::string Utils::getURLDecoded(const std::string& text) {
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length),
                           curl_free);
    // The length comes from libcurl, not from the terminator, because "%00" decodes to a zero byte
    // that would otherwise cut the text short. A plus sign stays a plus sign.
    return decoded ? std::string(decoded.get(), length) : text;
}

std::string Utils::responseDataToString(const HttpResponse& response) {
    return response.body;
}

int Utils::getRoundedNumber(float value) {
    const float whole = std::trunc(value);
    // 2.5 has a remainder of 0.5 and becomes 3; -2.7 has one of -0.7 and becomes -2. NaN fails the
    // comparison and ends as 0.
    return truncateToInt(value - whole >= 0.5F ? whole + 1 : whole);
}

std::pair<Color3B, std::string> Utils::getUserLevelColorAndText(int level) {
    switch (level) {
        case 1: return {{85, 185, 114}, "Средний"};
        case 2: return {{255, 168, 0}, "Сложный"};
        case 3: return {{255, 106, 0}, "Опытный"};
        case 4: return {{244, 0, 0}, "Жуткий"};
        default: return {{0, 173, 223}, "Легкий"};
    }
}

bool Utils::saveData(const std::string& data, const std::string& path) {
    return files::write(path, data);
}

std::vector<std::string> Utils::filesInDirectory(const std::string& path) {
    std::vector<std::string> names;
    if (const std::unique_ptr<DIR, int (*)(DIR*)> directory{opendir(path.c_str()), closedir}) {
        while (const dirent* entry = readdir(directory.get())) {
            // The name is copied because the next `readdir` may overwrite the entry.
            names.emplace_back(entry->d_name);
        }
    }
    return names;
}

}  // namespace velunar
