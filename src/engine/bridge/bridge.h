#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bridge/host_classes.h"
#include "engine/bridge/signature.h"

/// Calls between the application and its host, on the UI thread. Either side defines methods, and the other
/// looks them up by class path, name and signature at each call; any of them may be missing.
///
///     bridge::defineStatic(kActivity, "openApp", [](const std::string& id) { return false; });   // host
///     bridge::callStatic<bool>(kActivity, "openApp", "(Ljava/lang/String;)Z", id).value_or(false);
///
///     bridge::defineNative(kActivity, "backKeyPressed", &goBack);                        // application
///     bridge::callNative(kActivity, "backKeyPressed");
namespace engine::bridge {

enum class Kind { Static, Instance, Native };

struct Method {
    std::string signature;
    std::function<Value(const std::vector<Value>& arguments)> body;
};

/// Replaces an earlier method of that name. An instance method brings its class's "getInstance" with it.
void define(Kind kind, std::string_view classPath, std::string_view name, Method method);
void undefine(std::string_view classPath, std::string_view name);

/// Nothing if there is no such method. One that differs only in kind or signature is also a warning.
std::optional<Value> invoke(Kind kind, std::string_view classPath, std::string_view name,
                            std::string_view signature, const std::vector<Value>& arguments);

template <typename Result, typename... Arguments>
Method toMethod(std::function<Result(Arguments...)> function) {
    auto body = [function = std::move(function)](const std::vector<Value>& values) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)->Value {
            if constexpr (std::is_void_v<Result>) {
                function(std::get<Carried<Arguments>>(values[Index])...);
                return {};
            } else {
                return Carried<Result>(function(std::get<Carried<Arguments>>(values[Index])...));
            }
        }
        (std::index_sequence_for<Arguments...>{});
    };
    return {signatureOf<Result, Arguments...>(), std::move(body)};
}

/// The signature of each of these follows from the types of `function`.
void defineStatic(std::string_view classPath, std::string_view name, auto function) {
    define(Kind::Static, classPath, name, toMethod(std::function(std::move(function))));
}
void defineOnInstance(std::string_view classPath, std::string_view name, auto function) {
    define(Kind::Instance, classPath, name, toMethod(std::function(std::move(function))));
}
void defineNative(std::string_view classPath, std::string_view name, auto function) {
    define(Kind::Native, classPath, name, toMethod(std::function(std::move(function))));
}

/// Gives the result as an optional, which is empty if the method is missing; for void, whether it was there.
template <typename Result = void, typename... Arguments>
auto callStatic(std::string_view classPath, std::string_view name,
                std::type_identity_t<Signature<Result, Carried<const Arguments&>...>> signature,
                const Arguments&... arguments) {
    std::optional<Value> result = invoke(Kind::Static, classPath, name, signature.text,
                                         {Value(Carried<const Arguments&>(arguments))...});
    if constexpr (std::is_void_v<Result>) {
        return result.has_value();
    } else {
        return result ? std::optional(std::get<Result>(std::move(*result))) : std::nullopt;
    }
}

/// Calls a "()V" method on the object that the class's static "getInstance" gives; false if either is
/// missing.
bool callOnInstance(std::string_view classPath, std::string_view name, Signature<void> signature);

/// For the host. False if the application has no such entry.
template <typename... Arguments>
bool callNative(std::string_view classPath, std::string_view name, const Arguments&... arguments) {
    return invoke(Kind::Native, classPath, name, signatureOf<void, const Arguments&...>(),
                  {Value(Carried<const Arguments&>(arguments))...})
        .has_value();
}

}  // namespace engine::bridge
