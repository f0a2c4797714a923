#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/core/entity.h"

namespace engine {

struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A weak reference to an entity. It reads as empty once its target is destroyed, and using an
/// empty one throws `EmptyRefError`. When a scene object is copied, references into its subtree
/// point into the copy, wherever its components keep them. `T` may be incomplete until it is used.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->Id() : Handle{}) {}
    Ref(T& target) : handle(target.Id()) {}
    Ref(const Ref& other) : handle(detail::Redirected(other.handle)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : handle(other.Id()) {}
    Ref& operator=(const Ref&) = default;

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(detail::Resolve(handle)); }
    explicit operator bool() const { return detail::Resolve(handle) != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        detail::ThrowEmptyRef(typeid(T*));
    }

    /// The target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(handle));
    }

    /// Stays the same after the target is destroyed, so it can key a map.
    Handle Id() const { return handle; }

    /// Two empty references are equal, whatever they once pointed to.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return detail::Resolve(handle) == detail::Resolve(other.Id());
    }
    bool operator==(const Entity* other) const { return detail::Resolve(handle) == other; }

private:
    Handle handle;
};

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
    std::size_t operator()(engine::Handle handle) const {
        return std::size_t{handle.generation} << 32 | handle.index;
    }
};
