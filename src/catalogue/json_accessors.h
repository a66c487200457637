#pragma once

#include <string>

#include "core/json.h"

namespace velunar {

/// Each takes a value of exactly its type, and gives an empty text, 0 or false for any other.
inline std::string checkAndGetString(JsonView value) {
    return value.asString();
}

inline int checkAndGetInt(JsonView value) {
    return value.asInt();
}

inline double checkAndGetDouble(JsonView value) {
    return value.isDouble() ? value.asDouble() : 0;
}

inline bool checkAndGetBool(JsonView value) {
    return value.asBool();
}

/// Packs two flags into bits, `a` into the lower. Anything but 0 or 1 in either gives 0.
constexpr int getTypeAnswer(int a, int b) {
    const bool areFlags = (a == 0 || a == 1) && (b == 0 || b == 1);
    return areFlags ? a | b << 1 : 0;
}

}  // namespace velunar
