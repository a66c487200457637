#include <algorithm>
#include <limits>

#include "core/json.h"
#include "engine/base/geometry.h"

namespace velunar {

using namespace engine;

JsonView JsonView::operator[](std::string_view name) const {
    if (isObject()) {
        for (const auto& member : value_->GetObject()) {
            if (name == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
                return member.value;
            }
        }
    }
    return {};
}

JsonView JsonView::item(std::size_t index) const {
    return isArray() && index < value_->Size() ? JsonView(value_->Begin()[index]) : JsonView();
}

std::vector<JsonView> JsonView::items() const {
    if (!isArray()) {
        return {};
    }
    return {value_->Begin(), value_->End()};
}

std::vector<JsonMember> JsonView::members() const {
    std::vector<JsonMember> members;
    if (isObject()) {
        for (const auto& member : value_->GetObject()) {
            members.push_back({member.name.GetString(), member.value});
        }
    }
    return members;
}

std::int64_t JsonView::asInt64(std::int64_t fallback) const {
    return exists() && value_->IsInt64() ? value_->GetInt64() : fallback;
}

float JsonView::asFloat(float fallback) const {
    constexpr double kLimit = std::numeric_limits<float>::max();
    return isInt() || isDouble() ? static_cast<float>(std::clamp(asDouble(), -kLimit, kLimit)) : fallback;
}

int JsonView::asTruncatedInt(int fallback) const {
    return isDouble() ? truncateToInt(asDouble()) : asInt(fallback);
}

std::string JsonView::asString(std::string_view fallback) const {
    return std::string(isString() ? value_->GetString() : fallback);
}

std::vector<std::string> JsonView::asStrings() const {
    std::vector<std::string> strings;
    for (const JsonView item : items()) {
        strings.push_back(item.asString());
    }
    return strings;
}

}  // namespace velunar
