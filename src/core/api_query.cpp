/*
 * Builds a request address piece by piece; `separator_` holds what must precede the next
 * parameter.
 */
#include "core/api_request.h"
#include "core/string_utils.h"
#include "core/utils.h"

namespace velunar {

Query Query::api(std::string_view path, const std::string& baseUrl) {
    // A path that already has a question mark continues with "&": "list" starts with "?",
    // "list?a=1" with "&".
    return {baseUrl + std::string(path), path.find('?') == path.npos ? "?" : "&"};
}

Query& Query::add(std::string_view key, const std::string& value) {
    // String values are encoded here; `addRaw` appends key and value as they are.
    return addRaw(key, Utils::getURLEncoded(value));
}

Query& Query::add(std::string_view key, int value) {
    return addRaw(key, std::to_string(value));
}

Query& Query::addRaw(std::string_view key, std::string_view value) {
    text_.append(separator_).append(key).append("=").append(value);
    separator_ = "&";
    return *this;
}

Query& Query::addId(std::string_view key, int id) {
    // An id of -1 means none, and the parameter is left out.
    return id == -1 ? *this : add(key, id);
}

Query& Query::addStats() {
    text_ += TavrikStringUtils::statsString(separator_ == "&");
    separator_ = "&";
    return *this;
}

}  // namespace velunar
