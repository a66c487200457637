/*
 * Looks up request parameters, as text or as whole numbers.
 */
#include "sample_server/exchange.h"

#include <charconv>

namespace sample_server {

std::string Request::text(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

int Request::number(const std::string& name, int fallback) const {
    const std::string digits = text(name);
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be consumed, so "12a", "+5", an empty text and a number too large for an
    // int give the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace sample_server
