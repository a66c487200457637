/*
 * Builds JSON as finished text: a value is encoded when it is made, and arrays and objects join
 * the texts of their elements without parsing them again. RapidJSON formats doubles and escapes
 * strings, while commas and brackets are added here.
 */
#include "sample_server/json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace sample_server {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

Json::Json(int number) : text_(std::to_string(number)) {}

Json::Json(double number) {
    rapidjson::StringBuffer buffer;
    Writer(buffer).Double(number);
    text_ = buffer.GetString();
}

Json::Json(const std::string& string) {
    rapidjson::StringBuffer buffer;
    // The length is passed so that a zero byte inside the string does not end it.
    Writer(buffer).String(string.data(), static_cast<rapidjson::SizeType>(string.size()));
    text_ = buffer.GetString();
}

Json Json::array(const Array& elements) {
    Json json;
    json.text_ = "[";
    for (const Json& element : elements) {
        // The first element is known by its address, so the loop must go by reference.
        json.text_ += (&element == elements.data() ? "" : ",") + element.text_;
    }
    json.text_ += ']';
    return json;
}

Json Json::object(const Members& members) {
    Json json;
    json.text_ = "{";
    for (const auto& member : members) {
        // The name becomes a Json to get its quotes and escapes. Members keep their order, and a
        // repeated name is written again.
        json.text_ +=
            (&member == members.data() ? "" : ",") + Json(member.first).text_ + ':' + member.second.text_;
    }
    json.text_ += '}';
    return json;
}

Reply objectReply(const Json::Members& members) {
    return {.body = Json::object(members).text()};
}

Reply arrayReply(const Json::Array& elements) {
    return {.body = Json::array(elements).text()};
}

}  // namespace sample_server
