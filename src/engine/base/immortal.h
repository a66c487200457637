#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// A static object that is never destroyed, so that nothing depends on the order of destruction at exit.
/// A class with a private constructor befriends `Immortal` of itself.
template <typename T>
class Immortal {
public:
    Immortal() { new (storage_) T(); }

    T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }

private:
    alignas(T) std::byte storage_[sizeof(T)];
};

}  // namespace engine
