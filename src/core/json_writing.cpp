#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/json.h"

namespace velunar {

namespace {

using rapidjson::SizeType;
using rapidjson::Value;

/// Writes a tree with a stack of its own, since `Value::Accept` recurses.
class TreeWriter {
public:
    std::string write(const Value& root) {
        begin(root);
        while (!open_.empty()) {
            continueInnermost();
        }
        return {buffer_.GetString(), buffer_.GetSize()};
    }

private:
    struct Container {
        const Value* value;
        SizeType written = 0;
    };

    void begin(const Value& value) {
        if (value.IsObject()) {
            writer_.StartObject();
            open_.push_back({&value});
        } else if (value.IsArray()) {
            writer_.StartArray();
            open_.push_back({&value});
        } else {
            value.Accept(writer_);
        }
    }

    void continueInnermost() {
        const Value& container = *open_.back().value;
        const SizeType next = open_.back().written++;
        if (container.IsArray() && next < container.Size()) {
            begin(container[next]);
        } else if (container.IsObject() && next < container.MemberCount()) {
            const auto& member = container.MemberBegin()[next];
            member.name.Accept(writer_);
            begin(member.value);
        } else {
            container.IsArray() ? writer_.EndArray() : writer_.EndObject();
            open_.pop_back();
        }
    }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
    std::vector<Container> open_;
};

}  // namespace

std::string JsonView::toText() const {
    return exists() ? TreeWriter().write(*value_) : std::string();
}

JsonEditor JsonDocument::edit(JsonView value) {
    return {const_cast<Value&>(*value.value_), document_.GetAllocator()};
}

void JsonEditor::set(int number) {
    value_.SetInt(number);
}

void JsonEditor::add(std::string_view name, int number) {
    addValue(name, Value(number));
}

void JsonEditor::add(std::string_view name, std::string_view text) {
    addValue(name, copyOf(text));
}

JsonEditor JsonEditor::addObject(std::string_view name) {
    return addValue(name, Value(rapidjson::kObjectType));
}

JsonEditor JsonEditor::addArray(std::string_view name) {
    return addValue(name, Value(rapidjson::kArrayType));
}

void JsonEditor::remove(std::string_view name) {
    if (!value_.IsObject()) {
        return;
    }
    const Value unwanted = copyOf(name);
    Value kept(rapidjson::kObjectType);
    for (auto& member : value_.GetObject()) {
        if (member.name != unwanted) {
            kept.AddMember(member.name, member.value, allocator_);
        }
    }
    value_.Swap(kept);
}

void JsonEditor::append(std::string_view text) {
    appendValue(copyOf(text));
}

JsonEditor JsonEditor::appendObject() {
    return appendValue(Value(rapidjson::kObjectType));
}

Value JsonEditor::copyOf(std::string_view text) {
    return {text.empty() ? "" : text.data(), static_cast<SizeType>(text.size()), allocator_};
}

JsonEditor JsonEditor::addValue(std::string_view name, Value value) {
    value_.AddMember(copyOf(name), value, allocator_);
    return {(value_.MemberEnd() - 1)->value, allocator_};
}

JsonEditor JsonEditor::appendValue(Value value) {
    value_.PushBack(value, allocator_);
    return {*(value_.End() - 1), allocator_};
}

}  // namespace velunar
