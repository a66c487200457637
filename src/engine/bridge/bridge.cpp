/*
 * Keeps one table of callable methods and dispatches calls to them by name. Defining stores a
 * method under its class path and name; invoking finds it there and runs its body if kind and
 * signature match as well. An empty optional means that no body ran, so a method without a result
 * still gives a filled one.
 */
#include "engine/bridge/bridge.h"

#include <memory>
#include <unordered_map>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace engine::bridge {
namespace {

constexpr std::string_view kGetInstance = "getInstance";

struct Definition {
    Kind kind;
    Method method;
};

/// Shared, so that a method survives being replaced while it runs.
using Definitions = std::unordered_map<std::string, std::shared_ptr<const Definition>>;

Definitions& definitions() {
    static Immortal<Definitions> instance;
    return *instance;
}

std::string fullName(std::string_view classPath, std::string_view name) {
    // Kind is not part of the key: "a/B" and "run" give "a/B.run" for a static and a native method
    // alike, so the later definition replaces the earlier.
    return std::string(classPath).append(".").append(name);
}

std::string getInstanceSignature(std::string_view classPath) {
    // For example, "a/B" gives "()La/B;".
    return std::string("()L").append(classPath).append(";");
}

}  // namespace

void define(Kind kind, std::string_view classPath, std::string_view name, Method method) {
    definitions()[fullName(classPath, name)] =
        std::make_shared<Definition>(Definition{kind, std::move(method)});
    // The nested call passes `Static`, so it goes no deeper.
    if (kind == Kind::Instance) {
        // A class has one instance, which its methods already hold, so there is nothing to hand over.
        define(Kind::Static, classPath, kGetInstance,
               {getInstanceSignature(classPath), [](const std::vector<Value>&) { return Value(); }});
    }
}

void undefine(std::string_view classPath, std::string_view name) {
    // The "getInstance" that came with an instance method stays defined.
    definitions().erase(fullName(classPath, name));
}

std::optional<Value> invoke(Kind kind, std::string_view classPath, std::string_view name,
                            std::string_view signature, const std::vector<Value>& arguments) {
    const auto found = definitions().find(fullName(classPath, name));
    if (found == definitions().end()) {
        return std::nullopt;
    }
    // A copy, because the body may undefine its own name, which would leave `found` dangling.
    const std::shared_ptr<const Definition> definition = found->second;
    if (definition->kind != kind || definition->method.signature != signature) {
        logWarning("bridge: the call of %s as %s does not fit its definition as %s", found->first.c_str(),
                   std::string(signature).c_str(), definition->method.signature.c_str());
        return std::nullopt;
    }
    return definition->method.body(arguments);
}

bool callOnInstance(std::string_view classPath, std::string_view name, Signature<void> signature) {
    // Tests whether each optional is filled, not its value, so the default `Value` from
    // "getInstance" counts as success.
    return invoke(Kind::Static, classPath, kGetInstance, getInstanceSignature(classPath), {}) &&
           invoke(Kind::Instance, classPath, name, signature.text, {});
}

}  // namespace engine::bridge
