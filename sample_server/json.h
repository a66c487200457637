#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sample_server/exchange.h"

namespace sample_server {

/// A JSON value, held as its text.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json(int number);
    Json(double number);
    /// Written as 0 or 1, which is how the protocol spells a flag.
    Json(bool flag) : Json(flag ? 1 : 0) {}
    Json(const char* string) : Json(std::string(string)) {}
    Json(const std::string& string);

    static Json array(const Array& elements);
    static Json object(const Members& members);

    const std::string& text() const { return text_; }

private:
    Json() = default;

    std::string text_;
};

Reply objectReply(const Json::Members& members);
Reply arrayReply(const Json::Array& elements);

/// Thrown by a handler to answer with a status other than 200.
struct Refusal {
    int status;
    const char* reason;
};

}  // namespace sample_server
