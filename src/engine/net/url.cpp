/*
 * Checks how an address starts and percent-encodes stray bytes, in plain functions that keep no
 * state.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace engine {

bool hasScheme(std::string_view url, std::string_view scheme) {
    const std::string prefix = std::string(scheme) + "://";
    // A `url` shorter than the prefix gives a shorter piece, and ranges of unequal length are not
    // equal.
    return std::ranges::equal(url.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

bool isWebUrl(std::string_view url) {
    if (!hasScheme(url, "http") && !hasScheme(url, "https")) {
        return false;
    }
    constexpr std::string_view kSchemeEnd = "://";
    const std::string_view host = url.substr(url.find(kSchemeEnd) + kSchemeEnd.size());
    return !host.empty() && host.front() != '/';
}

std::string encodeLooseUrl(std::string_view url) {
    std::string encoded;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        // A percent sign passes through, so "a b%20c" becomes "a%20b%20c" and existing escapes are
        // not encoded twice.
        if (byte <= ' ' || byte > '~') {
            encoded += formatText("%%%02X", byte);
        } else {
            encoded += character;
        }
    }
    return encoded;
}

}  // namespace engine
