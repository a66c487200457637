#include "engine/net/url.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace engine {

bool hasScheme(std::string_view url, std::string_view scheme) {
    const std::string prefix = std::string(scheme) + "://";
    return std::ranges::equal(url.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

bool isWebUrl(std::string_view url) {
    return hasScheme(url, "http") || hasScheme(url, "https");
}

std::string encodeLooseUrl(std::string_view url) {
    std::string encoded;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~') {
            encoded += formatText("%%%02X", byte);
        } else {
            encoded += character;
        }
    }
    return encoded;
}

}  // namespace engine
