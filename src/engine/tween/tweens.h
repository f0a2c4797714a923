#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween.h"

/// The makers of tweens. Each takes what it changes, then where to or by how much, then the
/// seconds. The first argument is the target that `KillTweensOf` knows it by: the object for a
/// transform or a rectangle, the component for a colour or a field. One that changes a single axis
/// or the alpha leaves the rest to others.
namespace engine {

Tween TweenMove(SceneObject& object, Vec3 to, float seconds);
Tween TweenMoveX(SceneObject& object, float to, float seconds);
Tween TweenMoveY(SceneObject& object, float to, float seconds);
Tween TweenMoveZ(SceneObject& object, float to, float seconds);

Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalMoveX(SceneObject& object, float to, float seconds);
Tween TweenLocalMoveY(SceneObject& object, float to, float seconds);
Tween TweenLocalMoveZ(SceneObject& object, float to, float seconds);

Tween TweenAnchoredMove(SceneObject& object, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(SceneObject& object, float to, float seconds);
Tween TweenAnchoredMoveY(SceneObject& object, float to, float seconds);
/// Changes its rectangle's `SizeDelta`.
Tween TweenSize(SceneObject& object, Vec2 to, float seconds);

Tween TweenScale(SceneObject& object, float to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenScaleX(SceneObject& object, float to, float seconds);
Tween TweenScaleY(SceneObject& object, float to, float seconds);
Tween TweenScaleZ(SceneObject& object, float to, float seconds);

/// How a rotation reaches its Euler angles.
enum class Turn {
    /// Each angle goes the short way round.
    Shortest,
    /// From its angles, each within 0..360, to the given ones as they stand: 720 is two turns.
    Beyond360,
    /// By the given angles, about its own axes.
    Additive,
};

Tween TweenRotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenRotate(SceneObject& object, Quat to, float seconds);
Tween TweenLocalRotate(SceneObject& object, Vec3 degrees, float seconds,
                       Turn turn = Turn::Shortest);
Tween TweenLocalRotate(SceneObject& object, Quat to, float seconds);

/// Goes to `to` in arcs that rise `height` above the straight way. Linear unless told otherwise.
Tween TweenJump(SceneObject& object, Vec3 to, float height, float seconds, int jumps = 1);
Tween TweenLocalJump(SceneObject& object, Vec3 to, float height, float seconds, int jumps = 1);

// A punch strikes the local value out `by` that much and lets it swing back to rest. `vibrato` is
// the swings a second, and `elasticity` (0..1) how far it swings to the other side.

Tween TweenPunchPosition(SceneObject& object, Vec3 by, float seconds, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchRotation(SceneObject& object, Vec3 by, float seconds, int vibrato = 10,
                         float elasticity = 1);
Tween TweenPunchScale(SceneObject& object, Vec3 by, float seconds, int vibrato = 10,
                      float elasticity = 1);

// A shake throws the local value about, at most `strength` on each axis, and fades out to where it
// began. `vibrato` is the throws a second, and `randomness` how many degrees each may stray from
// going straight back. It draws on `CosmeticRandom`.

Tween TweenShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10,
                         float randomness = 90);
Tween TweenShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10,
                         float randomness = 90);
Tween TweenShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10,
                      float randomness = 90);

/// Gives `set` a number, a vector or a colour at every step. It ends with `owner`, but has no
/// target.
template <class Value, class Set>
Tween TweenValue(const Entity& owner, Value from, Value to, float seconds, Set set) {
    return detail::PlayMotion(owner, detail::Role::Owner, seconds,
                              detail::Toward([from] { return from; }, std::move(set), to));
}

/// Changes a value of `target` that is read by `get()` and written by `set(value)`.
template <class Get, class Set>
Tween TweenProperty(const Entity& target, Get get, Set set,
                    std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return detail::PlayMotion(target, detail::Role::Target, seconds,
                              detail::Toward(std::move(get), std::move(set), to));
}

/// For example `TweenField(*light, &Light::intensity, 5, 1)`.
template <class Target, class Class, class Value>
Tween TweenField(Target& target, Value Class::*field, std::type_identity_t<Value> to,
                 float seconds) {
    Value* value = &(target.*field);
    return TweenProperty(
        target, [value] { return *value; }, [value](const Value& now) { *value = now; }, to,
        seconds);
}

/// For anything with a public `color`.
template <class Target>
Tween TweenColor(Target& target, Color to, float seconds) {
    return TweenField(target, &Target::color, to, seconds);
}

/// Changes its public `alpha`, or else the alpha of its `color`.
template <class Target>
Tween TweenFade(Target& target, float to, float seconds) {
    if constexpr (requires { target.alpha = to; }) {
        return TweenField(target, &Target::alpha, to, seconds);
    } else {
        return TweenProperty(
            target, [&target] { return target.color.a; },
            [&target](float alpha) { target.color.a = alpha; }, to, seconds);
    }
}

/// The first `fraction` of the text's characters. A `<tag>` takes no time and is never cut.
std::string_view TypedPart(std::string_view text, float fraction);

/// Types `text` into a label: from nothing, or after what it shows when the tween is `Relative`.
template <class Label>
Tween TweenText(Label& label, std::string text, float seconds) {
    auto start = [&label, text = std::move(text)](bool relative) -> detail::Motion {
        const std::string kept = relative ? std::string(label.Text()) : std::string();
        return [&label, text, kept](float progress) {
            label.SetText(kept + std::string(TypedPart(text, progress)));
        };
    };
    return detail::PlayMotion(label, detail::Role::Target, seconds, std::move(start));
}

}  // namespace engine
