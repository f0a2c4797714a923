#pragma once

#include <cmath>
#include <concepts>
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

/// What the makers of tweens.h are built from.
namespace engine::detail {

/// Shows a change at an eased progress: 0 is its start and 1 its end, and it may lie beyond either.
using Motion = std::function<void(float progress)>;
/// Reads the start value when the tween begins to play.
using MotionStart = std::function<Motion(bool relative)>;

/// Whether a motion changes the entity it is given, or only ends with it.
enum class Role { Target, Owner };

/// Neither function is called once `subject` is destroyed, so both may hold a plain reference to
/// it.
Tween PlayMotion(const Entity& subject, Role role, float seconds, MotionStart start);

/// Exactly `to` at 1. Whole numbers are rounded.
template <class Value>
Value Between(const Value& from, const Value& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::integral<Value>) {
        return static_cast<Value>(
            std::llrint(from + (static_cast<double>(to) - from) * double{progress}));
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

template <class Value, class Get, class Set>
MotionStart Toward(Get get, Set set, Value to) {
    return [=](bool relative) -> Motion {
        const Value from = get();
        const Value end = relative ? from + to : to;
        return [=](float progress) { set(Between(from, end, progress)); };
    };
}

}  // namespace engine::detail
