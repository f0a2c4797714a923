#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <type_traits>

#include "foundation/singletons/a_scriptable_object.h"

/// Small questions about collections and values.
namespace game::ExtensionMethods {

/// Whether it holds an element, even one that is an empty reference.
template <std::ranges::range Items>
bool Available(Items&& items) {
    return std::ranges::begin(items) != std::ranges::end(items);
}

template <std::ranges::range Items>
bool Available(const Items* items) {
    return items && Available(*items);
}

/// A copy of an asset that has its dynamic type, and shares what the asset only points to.
template <std::derived_from<AScriptableObject> T>
std::shared_ptr<T> Clone(const T& source) {
    return std::static_pointer_cast<T>(source.DeepCopy());
}

template <class T>
requires(!std::is_polymorphic_v<T>) T Clone(const T& source) {
    return source;
}

/// Null for null.
template <std::derived_from<AScriptableObject> T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    return source ? Clone(*source) : nullptr;
}

/// -1 when it is not there. An empty element (null, or its type's default) is never found.
template <std::ranges::range Items>
int IndexOf(const Items& items, const std::ranges::range_value_t<Items>& sought) {
    if (sought == std::ranges::range_value_t<Items>{}) return -1;
    int index = 0;
    for (const auto& item : items) {
        if (item == sought) return index;
        ++index;
    }
    return -1;
}

template <std::ranges::range Items>
int IndexOf(const Items* items, const std::ranges::range_value_t<Items>& sought) {
    return items ? IndexOf(*items, sought) : -1;
}

}  // namespace game::ExtensionMethods
