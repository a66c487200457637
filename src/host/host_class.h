#pragma once

#include <vector>

#include "engine/bridge/bridge.h"

namespace host {

/// Base of what stands behind a class path of the bridge. Its methods are there for as long as it lives.
class HostClass {
public:
    HostClass(const HostClass&) = delete;
    HostClass& operator=(const HostClass&) = delete;

protected:
    explicit HostClass(const char* classPath) : classPath_(classPath) {}

    ~HostClass() {
        for (const char* const name : names_) {
            engine::bridge::undefine(classPath_, name);
        }
    }

    void define(const char* name, auto function) {
        names_.push_back(name);
        engine::bridge::defineStatic(classPath_, name, std::move(function));
    }

    void defineOnInstance(const char* name, auto function) {
        names_.push_back(name);
        engine::bridge::defineOnInstance(classPath_, name, std::move(function));
    }

private:
    const char* classPath_;
    std::vector<const char*> names_;
};

}  // namespace host
