/*
 * Reads JSON strictly, with errors that name the place. `parse` must succeed first; after that
 * each step into the document makes an element that carries its value, its path such as "a->b[2]"
 * and whether it exists. A missing member raises no error on the way: the getters decide, giving a
 * default or throwing if the value is required. They first settle null and missing values in
 * `takesDefault`, then check the type, then try the conversions the caller allowed, and end in
 * `fail`, which throws.
 */
#include "core/safe_json.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/base/log.h"

namespace velunar {

using namespace engine;

namespace {

constexpr const char* kIsMissing = " doesn't exists";

template <typename Narrow, typename Wide>
Narrow clampedTo(Wide value) {
    using Limits = std::numeric_limits<Narrow>;
    // Limits the value before the cast, so "3000000000" becomes 2147483647 as an int. `lowest` is
    // needed because `min` of a float is its smallest positive value.
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

void logMissing(const std::string& path) {
    logLine("SafeJsonParser warning: element %s doesn't exists!", path.c_str());
}

}  // namespace

void SafeJsonParser::parse() {
    document_ = JsonDocument(text_);
    if (!document_.isValid()) {
        throw JsonException{JsonException::kNotJson, "json parse error"};
    }
}

SafeJsonElement SafeJsonElement::operator[](const std::string& name) const {
    const std::string memberPath = path + "->" + name;
    if (!hasMember(name)) {
        logMissing(memberPath);
        // The missing element keeps its parent's value and is told apart by the false flag alone,
        // so every use of `value_` has to consider `exists`.
        return {document, value_, memberPath, false};
    }
    return {document, value_[name], memberPath, true};
}

bool SafeJsonElement::hasMember(const std::string& name) const {
    // `exists` comes first: below a missing element `value_` is still that of an ancestor, whose
    // member of the same name would be found by mistake.
    return exists && value_[name].exists();
}

std::string SafeJsonElement::getString(bool notEmpty, bool required) const {
    if (takesDefault(required)) {
        return {};
    }
    if (!value_.isString()) {
        fail(JsonException::kWrongType, " is not string!");
    }
    std::string text = value_.asString();
    if (notEmpty && text.empty()) {
        fail(JsonException::kEmpty, " is empty!");
    }
    return text;
}

int SafeJsonElement::getInt(bool required, bool fromString) const {
    if (takesDefault(required)) {
        return 0;
    }
    if (value_.isInt()) {
        return value_.asInt();
    }
    if (fromString && value_.isString()) {
        logConversion("string", "int");
        // `strtoll` stops at the first character that does not fit, so "12px" gives 12 and a text
        // without a leading number gives 0.
        return clampedTo<int>(std::strtoll(value_.asString().c_str(), nullptr, 10));
    }
    fail(JsonException::kWrongType, " is not int");
}

int SafeJsonElement::getInt(const Range<int>& range, bool required, bool fromString) const {
    const int value = getInt(required, fromString);
    // Only the default 0 is held against the range; a value that the document does contain is
    // returned whatever its size.
    requireDefaultWithin(range.min, range.max);
    return value;
}

float SafeJsonElement::getFloat(bool required, bool fromString) const {
    if (takesDefault(required)) {
        return 0;
    }
    if (value_.isNumber()) {
        return clampedTo<float>(value_.asDouble());
    }
    if (fromString && value_.isString()) {
        logConversion("string", "float");
        return std::strtof(value_.asString().c_str(), nullptr);
    }
    fail(JsonException::kWrongType, " is not float");
}

float SafeJsonElement::getFloat(const Range<float>& range, bool required, bool fromString) const {
    const float value = getFloat(required, fromString);
    requireDefaultWithin(range.min, range.max);
    return value;
}

bool SafeJsonElement::getBool(bool required, bool fromString, bool fromInt) const {
    if (takesDefault(required)) {
        return false;
    }
    if (value_.isBool()) {
        return value_.asBool();
    }
    if (fromString && value_.isString()) {
        logConversion("string", "bool");
        // Other texts, such as "yes", fall through to the error at the end.
        if (const std::string text = value_.asString(); text == "true" || text == "false") {
            return text == "true";
        }
    }
    if (fromInt && value_.isInt()) {
        logConversion("int", "bool");
        // 1 and above are true, 0 and negative numbers false.
        return value_.asInt() > 0;
    }
    fail(JsonException::kWrongType, " is not bool");
}

unsigned SafeJsonElement::getArraySize() const {
    // Throws before anything is visited, as `parseArray` takes its size from here. Containers have
    // no default: a null or missing one is an error.
    requireContainer(value_.isArray(), " is not array");
    return static_cast<unsigned>(value_.items().size());
}

void SafeJsonElement::parseArray(const std::function<void(unsigned, const SafeJsonElement&)>& visit) const {
    for (unsigned index = 0, size = getArraySize(); index < size; ++index) {
        // The index goes into the path, so an error inside the third item of "words" names
        // "words[2]".
        visit(index, {document, value_.item(index), path + "[" + std::to_string(index) + "]", true});
    }
}

void SafeJsonElement::parseArray(const std::function<void(const SafeJsonElement&)>& visit) const {
    parseArray([&](unsigned, const SafeJsonElement& item) { visit(item); });
}

void SafeJsonElement::parseObject(
    const std::function<void(const std::string&, const SafeJsonElement&)>& visit) const {
    requireContainer(value_.isObject(), " is not object");
    for (const auto& [name, value] : value_.members()) {
        visit(name, {document, value, path + "[" + name + "]", true});
    }
}

void SafeJsonElement::parseObject(const std::function<void(const SafeJsonElement&)>& visit) const {
    parseObject([&](const std::string&, const SafeJsonElement& member) { visit(member); });
}

bool SafeJsonElement::takesDefault(bool required) const {
    // Null is looked at before `exists`, and an optional null is treated like a missing member:
    // the getter returns its default.
    if (value_.isNull()) {
        if (required) {
            fail(JsonException::kNull, " is null!");
        }
        logLine("SafeJsonParser warning: element %s is null!", path.c_str());
        return true;
    }
    if (!exists) {
        if (required) {
            fail(JsonException::kMissing, kIsMissing);
        }
        logMissing(path);
    }
    return !exists;
}

void SafeJsonElement::requireDefaultWithin(double min, double max) const {
    const bool isDefault = !exists || value_.isNull();
    // With a range of 1 to 10 a missing value throws, as its default 0 lies outside; with 0 to 10
    // it passes.
    if (isDefault && (min > 0 || max < 0)) {
        fail(JsonException::kDefaultOutOfRange,
             formatText(" is %f, not in range [%f ; %f] !", 0.0, min, max));
    }
}

void SafeJsonElement::requireContainer(bool isOfType, const char* complaint) const {
    if (!isOfType) {
        fail(JsonException::kWrongType, complaint);
    }
    // The type test alone is not enough: a missing member of an object still holds that object,
    // and `parseObject` would visit the parent's members.
    if (!exists) {
        fail(JsonException::kMissing, kIsMissing);
    }
}

void SafeJsonElement::logConversion(const char* from, const char* to) const {
    logLine("SafeJsonParser warning: convert element %s from %s to %s", path.c_str(), from, to);
}

void SafeJsonElement::fail(int code, const std::string& complaint) const {
    throw JsonException{code, "element " + path + complaint};
}

}  // namespace velunar
