#include <charconv>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "core/json.h"

namespace velunar {

namespace {

using rapidjson::SizeType;

/// False unless all of the text is an integer that fits.
bool readInteger(const char* text, const char* end, auto& integer) {
    const auto read = std::from_chars(text, end, integer);
    return read.ptr == end && read.ec == std::errc();
}

/// Passes what the reader finds on to a document, but converts the numbers itself. The reader's own
/// conversion rounds loosely, yields infinities that cannot be written back, and overruns a table on a huge
/// exponent.
class DocumentBuilder {
public:
    explicit DocumentBuilder(rapidjson::Document& document) : document_(document) {}

    bool RawNumber(const char* text, SizeType length, bool) {
        const char* end = text + length;
        if (std::int64_t integer = 0; readInteger(text, end, integer)) {
            return document_.Int64(integer);
        }
        if (std::uint64_t integer = 0; readInteger(text, end, integer)) {
            return document_.Uint64(integer);
        }
        // What no double can hold stays 0.
        double real = 0;
        std::from_chars(text, end, real);
        return document_.Double(real);
    }

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool String(const char* text, SizeType length, bool copy) { return document_.String(text, length, copy); }
    bool Key(const char* text, SizeType length, bool copy) { return document_.Key(text, length, copy); }
    bool StartObject() { return document_.StartObject(); }
    bool EndObject(SizeType count) { return document_.EndObject(count); }
    bool StartArray() { return document_.StartArray(); }
    bool EndArray(SizeType count) { return document_.EndArray(count); }

    // The reader wants these declared, but sends every number to `RawNumber`.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }

private:
    rapidjson::Document& document_;
};

}  // namespace

JsonDocument::JsonDocument(const std::string& text) {
    auto parse = [&](rapidjson::Document& document) {
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        // The reader takes a NUL for the end of the text, so it has to have read all of it: a reply of a
        // value, a NUL and more is no JSON.
        rapidjson::MemoryStream stream(text.data(), text.size());
        DocumentBuilder builder(document);
        isValid_ =
            !rapidjson::Reader().Parse<kFlags>(stream, builder).IsError() && stream.Tell() == text.size();
        return isValid_;
    };
    document_.Populate(parse);
}

}  // namespace velunar
