#include "engine/base/utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace engine {

std::string toValidUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) {
        return std::string(text);
    }
    // The library throws on a sequence that the end of the text cuts off, so the text gets a byte to end on.
    const std::string terminated = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(terminated.begin(), terminated.end(), std::back_inserter(valid));
    valid.pop_back();
    return valid;
}

std::size_t nextCodePoint(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && isUtf8Continuation(text[offset]));
    return std::min(offset, text.size());
}

std::size_t previousCodePoint(std::string_view text, std::size_t offset) {
    while (offset > 0 && isUtf8Continuation(text[--offset])) {
    }
    return offset;
}

}  // namespace engine
