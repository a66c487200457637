#pragma once

#include <map>
#include <string>

namespace sample_server {

struct Request {
    std::string method;
    /// Decoded, without the query: "/api2/dedoda/getList".
    std::string path;
    /// Decoded, from the query, a posted form and the parts of a multipart upload.
    std::map<std::string, std::string> parameters;
    /// The whole Cookie header.
    std::string cookies;

    /// Empty if the parameter is missing.
    std::string text(const std::string& name) const;
    /// `fallback` if the parameter is missing or is not a whole number.
    int number(const std::string& name, int fallback = -1) const;
};

namespace status {
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kServerError = 500;
}  // namespace status

enum class Delivery {
    Whole,
    /// The connection closes halfway through the body.
    CutOff,
    /// The connection closes before the first byte.
    Dropped,
};

struct Reply {
    int status = status::kOk;
    std::string body;
    std::string contentType = "application/json";
    std::string setCookie;
    Delivery delivery = Delivery::Whole;
};

}  // namespace sample_server
