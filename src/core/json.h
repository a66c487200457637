#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace velunar {

struct JsonMember;

/// A value inside a document, or the lack of one; it lasts as long as the document. Nothing here fails: a
/// value that is missing or of another type reads as the fallback, so look-ups chain freely, as in
/// `root["info"]["title"].asString()`. Headers forward-declare the class, to keep the parser out of them.
class JsonView {
public:
    JsonView() = default;
    JsonView(const rapidjson::Value& value) : value_(&value) {}

    bool exists() const { return value_ != nullptr; }
    bool isNull() const { return exists() && value_->IsNull(); }
    bool isObject() const { return exists() && value_->IsObject(); }
    bool isArray() const { return exists() && value_->IsArray(); }
    bool isString() const { return exists() && value_->IsString(); }
    bool isBool() const { return exists() && value_->IsBool(); }
    bool isNumber() const { return exists() && value_->IsNumber(); }
    /// Written without a fraction or an exponent, and within 32 signed bits.
    bool isInt() const { return exists() && value_->IsInt(); }
    /// Written with a fraction or an exponent, or too big for 64 bits.
    bool isDouble() const { return exists() && value_->IsDouble(); }

    /// The first member of that name.
    JsonView operator[](std::string_view name) const;
    JsonView item(std::size_t index) const;
    /// Of an array, in order.
    std::vector<JsonView> items() const;
    /// Of an object, in the order of the text.
    std::vector<JsonMember> members() const;

    int asInt(int fallback = 0) const { return isInt() ? value_->GetInt() : fallback; }
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// Only the literals count.
    bool asBool(bool fallback = false) const { return isBool() ? value_->GetBool() : fallback; }
    /// An integer other than 0. The literal `true` does not count.
    bool asFlag() const { return asInt() != 0; }
    /// Of any number.
    double asDouble(double fallback = 0) const { return isNumber() ? value_->GetDouble() : fallback; }
    /// Of a double or a 32-bit integer; always finite.
    float asFloat(float fallback = 0) const;
    /// Of a double or a 32-bit integer, cut towards zero.
    int asTruncatedInt(int fallback = 0) const;
    /// Up to the first NUL.
    std::string asString(std::string_view fallback = {}) const;
    /// One for each item of an array; empty for an item that is no string.
    std::vector<std::string> asStrings() const;

    /// Without whitespace, the members in their order; empty for a missing value.
    std::string toText() const;

private:
    friend class JsonDocument;

    const rapidjson::Value* value_ = nullptr;
};

struct JsonMember {
    std::string name;
    JsonView value;
};

/// Changes one value of a document. `add…` need an object and `append…` an array; both may move the values
/// that are in it already, which ends the views and editors of those.
class JsonEditor {
public:
    void set(int number);

    void add(std::string_view name, int number);
    void add(std::string_view name, std::string_view text);
    JsonEditor addObject(std::string_view name);
    JsonEditor addArray(std::string_view name);
    /// Removes every member of that name and keeps the order of the rest.
    void remove(std::string_view name);

    void append(std::string_view text);
    JsonEditor appendObject();

private:
    friend class JsonDocument;
    using Allocator = rapidjson::Document::AllocatorType;

    JsonEditor(rapidjson::Value& value, Allocator& allocator) : value_(value), allocator_(allocator) {}

    rapidjson::Value copyOf(std::string_view text);
    JsonEditor addValue(std::string_view name, rapidjson::Value value);
    JsonEditor appendValue(rapidjson::Value value);

    rapidjson::Value& value_;
    Allocator& allocator_;
};

/// Owns parsed JSON. Any bytes may be given to it: neither parsing, writing nor destroying it recurses.
class JsonDocument {
public:
    /// Not valid.
    JsonDocument() = default;
    explicit JsonDocument(const std::string& text);

    static JsonDocument emptyArray() { return JsonDocument("[]"); }
    static JsonDocument emptyObject() { return JsonDocument("{}"); }

    /// False if the text was not JSON; the root is then missing.
    bool isValid() const { return isValid_; }

    JsonView root() const& { return isValid_ ? JsonView(document_) : JsonView(); }
    JsonView root() && = delete;
    JsonView operator[](std::string_view name) const& { return root()[name]; }
    JsonView operator[](std::string_view name) && = delete;

    /// `value` exists and lies in this document.
    JsonEditor edit(JsonView value);
    JsonEditor edit() { return edit(root()); }

    std::string toText() const { return root().toText(); }

private:
    rapidjson::Document document_;
    bool isValid_ = false;
};

}  // namespace velunar
