#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine::bridge {

/// Whatever can cross the bridge; the first alternative stands for void.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, std::string>;

/// The type in which a `T` crosses: any text as a string, the rest as itself.
template <typename T>
using Carried = std::conditional_t<std::convertible_to<T, std::string>, std::string, std::remove_cvref_t<T>>;

template <typename T>
constexpr std::string_view typeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::same_as<T, bool>) {
        return "Z";
    } else if constexpr (std::same_as<T, int>) {
        return "I";
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return "J";
    } else if constexpr (std::same_as<T, float>) {
        return "F";
    } else {
        static_assert(std::same_as<T, std::string>, "this type cannot cross the bridge");
        return "Ljava/lang/String;";
    }
}

template <typename Result, typename... Arguments>
std::string signatureOf() {
    std::string text = "(";
    (text.append(typeCode<Carried<Arguments>>()), ...);
    return text.append(")").append(typeCode<Carried<Result>>());
}

template <typename Result, typename... Arguments>
constexpr bool describes(std::string_view signature) {
    const auto take = [&signature](std::string_view code) {
        const bool found = signature.starts_with(code);
        signature.remove_prefix(found ? code.size() : 0);
        return found;
    };
    return take("(") && (take(typeCode<Carried<Arguments>>()) && ...) && take(")") &&
           signature == typeCode<Carried<Result>>();
}

/// Never defined: the compiler names it when it rejects a signature.
void signatureDoesNotMatchTheTypesOfTheCall();

/// A signature such as "(JI)V", checked against the types of the call while compiling.
template <typename Result, typename... Arguments>
struct Signature {
    consteval Signature(const char* signature) : text(signature) {
        if (!describes<Result, Arguments...>(text)) {
            signatureDoesNotMatchTheTypesOfTheCall();
        }
    }

    std::string_view text;
};

}  // namespace engine::bridge
