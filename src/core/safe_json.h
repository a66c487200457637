#pragma once

#include <functional>
#include <string>

#include "core/json.h"

namespace velunar {

struct JsonException {
    static constexpr int kNotJson = 0;
    static constexpr int kMissing = 1;
    static constexpr int kNull = 2;
    static constexpr int kEmpty = 3;
    static constexpr int kWrongType = 4;
    static constexpr int kDefaultOutOfRange = 5;

    int code = kNotJson;
    std::string message;
};

class SafeJsonParser;

/// A place in a document, for readers that would sooner hear of a wrong value than pass over it. A value of
/// another type throws `JsonException`. So does a null or missing one that is `required`; otherwise that is
/// logged and reads as empty, 0 or false. An element lasts until its parser ends or parses again.
class SafeJsonElement {
public:
    /// Both ends belong to it. Only the default is held against it, never a value of the document.
    template <typename T>
    struct Range {
        T min;
        T max;
    };

    const SafeJsonParser* document;
    /// Such as "root->items[3]".
    std::string path;
    bool exists;

    SafeJsonElement operator[](const std::string& name) const;
    bool hasMember(const std::string& name) const;

    std::string getString(bool notEmpty, bool required) const;
    int getInt(bool required, bool fromString) const;
    int getInt(const Range<int>& range, bool required, bool fromString) const;
    float getFloat(bool required, bool fromString) const;
    float getFloat(const Range<float>& range, bool required, bool fromString) const;
    /// `fromString` takes "true" and "false"; `fromInt` takes what is above 0 as true.
    bool getBool(bool required, bool fromString, bool fromInt) const;

    unsigned getArraySize() const;
    void parseArray(const std::function<void(unsigned index, const SafeJsonElement&)>& visit) const;
    void parseArray(const std::function<void(const SafeJsonElement&)>& visit) const;
    void parseObject(const std::function<void(const std::string& name, const SafeJsonElement&)>& visit) const;
    void parseObject(const std::function<void(const SafeJsonElement&)>& visit) const;

private:
    friend class SafeJsonParser;

    SafeJsonElement(const SafeJsonParser* document, JsonView value, std::string path, bool exists)
        : document(document), path(std::move(path)), exists(exists), value_(value) {}

    bool takesDefault(bool required) const;
    void requireDefaultWithin(double min, double max) const;
    void requireContainer(bool isOfType, const char* complaint) const;
    void logConversion(const char* from, const char* to) const;
    [[noreturn]] void fail(int code, const std::string& complaint) const;

    /// A missing element keeps the value in which it was looked for.
    JsonView value_;
};

class SafeJsonParser {
public:
    /// Throws `JsonException` if `text` is not JSON.
    explicit SafeJsonParser(const std::string& text) : text_(text) { parse(); }

    void parse();
    SafeJsonElement getDocumentElement() const { return {this, document_.root(), "root", true}; }

private:
    std::string text_;
    JsonDocument document_;
};

}  // namespace velunar
