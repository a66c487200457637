#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <typename T>
class RefPtr;
template <typename T>
class WeakPtr;

/// Base of everything that is reference counted. The count belongs to the UI thread.
///
/// An object is born with one reference, which `makeRef` adopts. A static or stack object never gives
/// that reference up, so pointers to it are safe too.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    int referenceCount() const { return count_; }

private:
    template <typename T>
    friend class RefPtr;
    template <typename T>
    friend class WeakPtr;

    void retain() const { ++count_; }
    void release() const;
    std::weak_ptr<void> lifeline() const;

    mutable int count_ = 1;
    mutable std::shared_ptr<void> lifeline_;  // made for the first weak pointer
};

/// Keeps a `Ref` alive.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) {
            object_->release();
        }
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the reference that `object` was born with.
    static RefPtr adopt(T* object) {
        RefPtr adopted;
        adopted.object_ = object;
        return adopted;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Points at a `Ref` without keeping it alive. It is null from the moment the last reference goes,
/// before the first destructor runs.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object) {
        if (object) {
            lifeline_ = object->lifeline();
        }
    }
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    RefPtr<T> lock() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

/// A plain value where a `Ref` is asked for.
template <typename T>
struct Boxed : Ref {
    explicit Boxed(T initial) : value(std::move(initial)) {}
    T value;
};

template <typename T, typename... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    return RefPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

void keepUntilFrameEnd(RefPtr<Ref> object);

/// Lets go of everything that `keepUntilFrameEnd` holds. The stage calls it after each frame.
void releaseFrameObjects();

/// A new object that lives to the end of the frame unless something takes it.
template <typename T, typename... Arguments>
T* make(Arguments&&... arguments) {
    RefPtr<T> object = makeRef<T>(std::forward<Arguments>(arguments)...);
    keepUntilFrameEnd(object.get());
    return object.get();
}

/// Like `make` for classes built in two steps: the arguments go to `init`, and false from it gives null.
template <typename T, typename... Arguments>
T* makeAndInit(Arguments&&... arguments) {
    RefPtr<T> object = makeRef<T>();
    if (!object->init(std::forward<Arguments>(arguments)...)) {
        return nullptr;
    }
    keepUntilFrameEnd(object.get());
    return object.get();
}

/// Wraps a callback that may outlive `target`: it runs only while the target lives, and holds it meanwhile.
/// `callback` is a member function of the target or any other callable.
template <typename T, typename Callback>
auto whileAlive(T* target, Callback callback) {
    return [weak = WeakPtr<T>(target),
            callback = std::move(callback)]<typename... Arguments>(Arguments&&... arguments) {
        if (const RefPtr<T> held = weak.lock()) {
            if constexpr (std::is_member_function_pointer_v<Callback>) {
                std::invoke(callback, *held, std::forward<Arguments>(arguments)...);
            } else {
                std::invoke(callback, std::forward<Arguments>(arguments)...);
            }
        }
    };
}

}  // namespace engine
