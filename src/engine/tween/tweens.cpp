/*
 * Makes the ready-made tweens for a scene object's position, scale, rotation and rectangle. A
 * public function picks a channel, which is a getter and a setter, and passes it to a private
 * helper. Plain changes go to TweenProperty with an end value. Rotations, jumps, punches and
 * shakes go through Follow, which builds a function from progress to value out of the value found
 * at the start. Jumps and swings shape their own timing, so they come back with a linear ease that
 * the caller may still replace.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

using detail::Motion;

/// One value of a scene object's transform or rectangle.
template <class Value>
struct Channel {
    // Plain function pointers, so that a channel can be a constant. Tweens keep references to
    // their channel long after the call that made them, so it must live as long as the program, as
    // those below do; a temporary would dangle.
    Value (*get)(const SceneObject&);
    void (*set)(SceneObject&, Value);
};

constexpr Channel<Vec3> WorldPosition{
    [](const SceneObject& object) { return object.Position(); },
    [](SceneObject& object, Vec3 value) { object.SetPosition(value); }};
constexpr Channel<Vec3> LocalPosition{
    [](const SceneObject& object) { return object.LocalPosition(); },
    [](SceneObject& object, Vec3 value) { object.SetLocalPosition(value); }};
constexpr Channel<Vec3> LocalScale{
    [](const SceneObject& object) { return object.LocalScale(); },
    [](SceneObject& object, Vec3 value) { object.SetLocalScale(value); }};
constexpr Channel<Vec3> LocalAngles{
    [](const SceneObject& object) { return object.LocalEulerAngles(); },
    [](SceneObject& object, Vec3 value) { object.SetLocalEulerAngles(value); }};
constexpr Channel<Quat> WorldRotation{
    [](const SceneObject& object) { return object.Rotation(); },
    [](SceneObject& object, Quat value) { object.SetRotation(value); }};
constexpr Channel<Quat> LocalRotation{
    [](const SceneObject& object) { return object.LocalRotation(); },
    [](SceneObject& object, Quat value) { object.SetLocalRotation(value); }};
constexpr Channel<Vec2> AnchoredPosition{
    [](const SceneObject& object) { return object.Rect().AnchoredPosition(); },
    [](SceneObject& object, Vec2 value) { object.Rect().SetAnchoredPosition(value); }};
constexpr Channel<Vec2> SizeDelta{
    [](const SceneObject& object) { return object.Rect().SizeDelta(); },
    [](SceneObject& object, Vec2 value) { object.Rect().SetSizeDelta(value); }};

// Unscoped, so that an axis serves directly as an index into a vector. Z is out of range for the
// channels of Vec2.
enum Axis { X, Y, Z };

/// Plays the path that `plan(startValue, relative)` gives: a function from progress to value.
template <class Value, class Plan>
Tween Follow(SceneObject& object, const Channel<Value>& channel, float seconds, Plan plan) {
    // The object is held by reference, which holds up because a tween ends with its target. `plan`
    // runs once for each call of `start`, and the path keeps the start value it was given. The
    // value therefore depends on progress alone and can be played backward, but whatever else
    // writes to the channel meanwhile is overwritten.
    auto start = [&object, &channel, plan](bool relative) -> Motion {
        return [&object, &channel, path = plan(channel.get(object), relative)](float progress) {
            channel.set(object, path(progress));
        };
    };
    return detail::PlayMotion(object, detail::Role::Target, seconds, std::move(start));
}

template <class Value>
Tween Change(SceneObject& object, const Channel<Value>& channel, Value to, float seconds) {
    const auto get = [&object, &channel] { return channel.get(object); };
    const auto set = [&object, &channel](Value value) { channel.set(object, value); };
    return TweenProperty(object, get, set, to, seconds);
}

template <class Value>
Tween Change(SceneObject& object, const Channel<Value>& channel, Axis axis, float to,
             float seconds) {
    const auto get = [&object, &channel, axis] { return channel.get(object)[axis]; };
    const auto set = [&object, &channel, axis](float value) {
        // The whole value is read afresh at each step and only one axis is replaced, so tweens of
        // X and Y can run on one object together without undoing each other.
        Value whole = channel.get(object);
        whole[axis] = value;
        channel.set(object, whole);
    };
    return TweenProperty(object, get, set, to, seconds);
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

Tween Rotate(SceneObject& object, const Channel<Quat>& channel, Vec3 degrees, float seconds,
             Turn turn) {
    if (turn == Turn::Additive) {
        // Scales the angles before making the rotation, so full turns survive: 720 degrees about
        // one axis stands at 180 when progress is 0.25. The turn is applied after `from`, about
        // the object's own axes. It is an offset already, so the relative flag changes nothing.
        return Follow(object, channel, seconds, [degrees](Quat from, bool) {
            return [=](float progress) { return from * Euler(degrees * progress); };
        });
    }
    return Follow(object, channel, seconds, [degrees, turn](Quat rotation, bool relative) {
        const Vec3 from = EulerAngles(rotation);
        Vec3 by = degrees;
        // A relative tween takes the degrees as the offset, whatever `turn` says. Otherwise, from
        // 350 to 10 degrees, the shortest turn is 20 and the plain difference is -340.
        if (!relative) by = turn == Turn::Shortest ? ShortestTurn(from, degrees) : degrees - from;
        return [=](float progress) { return Euler(from + by * progress); };
    });
}

Tween Rotate(SceneObject& object, const Channel<Quat>& channel, Quat to, float seconds) {
    return Follow(object, channel, seconds, [to](Quat from, bool relative) {
        // A relative `to` turns about the object's own axes, since it is multiplied on the right.
        const Quat end = relative ? from * to : to;
        // Not `Slerp`, which would cut off an ease's overshoot.
        return [=](float progress) { return glm::normalize(glm::slerp(from, end, progress)); };
    });
}

Tween Jump(SceneObject& object, const Channel<Vec3>& channel, Vec3 to, float height, float seconds,
           int jumps) {
    // Zero or negative counts still make one jump.
    const auto arcs = static_cast<float>(std::max(jumps, 1));
    const auto plan = [=](Vec3 from, bool relative) {
        const Vec3 end = relative ? from + to : to;
        return [=](float progress) {
            // Each arc is a parabola that is 0 at both ends and `height` in the middle. With 2
            // jumps of height 3, progress 0.25 gives arc 0.5 and a lift of 4 * 3 * 0.5 * 0.5 = 3;
            // at progress 0.5 and 1 the fraction is 0, so the object is back on the straight line.
            const float arc = glm::fract(progress * arcs);
            return detail::Between(from, end, progress) + Up * (4 * height * arc * (1 - arc));
        };
    };
    return Follow(object, channel, seconds, plan).Eased(Ease::Linear);
}

/// The turning points of a punch or a shake, as offsets. The first and the last are zero.
using Swings = std::vector<Vec3>;

/// Swings that die down evenly, each toward `nextPeak()`.
template <class NextPeak>
Swings FadingSwings(float seconds, int vibrato, NextPeak nextPeak) {
    constexpr int MaxSwings = 10'000;
    // `vibrato` counts swings per second: 10 over 0.5 seconds makes 5. At least 2 are needed for
    // one peak to stand between the two zero ends.
    const int count = std::clamp(FloorToInt(static_cast<float>(vibrato) * seconds), 2, MaxSwings);
    Swings swings(count + 1, Vec3{0});
    for (int i = 1; i < count; ++i) {
        // With 5 swings the four peaks are scaled by 1, 0.8, 0.6 and 0.4. `nextPeak` is called
        // once for each, in order, so it may carry state from one to the next.
        swings[i] = nextPeak() * (1 - static_cast<float>(i - 1) / static_cast<float>(count));
    }
    return swings;
}

/// The first swing is the quickest, and each takes longer than the last.
Vec3 OffsetAt(const Swings& swings, float progress) {
    const auto count = static_cast<float>(swings.size() - 1);
    // Swing n (from 1) lasts n units, so the swings before it take n (n - 1) / 2.
    const float time = Clamp01(progress) * count * (count + 1) / 2;
    // Solves n (n - 1) / 2 = time for n. At full progress that gives one swing too many, hence the
    // upper limit.
    const float n = std::min(std::floor((1 + std::sqrt(1 + 8 * time)) / 2), count);
    // With 5 swings and progress 0.5, time is 7.5 of 15 and n is 4; the earlier swings took 6, so
    // the fraction is 1.5 / 4 = 0.375, on the way from swings[3] to swings[4].
    const float fraction = (time - n * (n - 1) / 2) / n;
    const auto end = static_cast<std::size_t>(n);
    return detail::Between(swings[end - 1], swings[end], EaseValue(Ease::OutQuad, fraction));
}

Tween Swing(SceneObject& object, const Channel<Vec3>& channel, float seconds, Swings swings) {
    // The swings were drawn when the tween was made, so a looped shake repeats the same ones. They
    // are offsets from the value found at the start, so the relative flag is not needed, and the
    // zero at the end brings the object back to rest.
    const auto plan = [swings = std::move(swings)](Vec3 rest, bool) {
        return [rest, swings](float progress) { return rest + OffsetAt(swings, progress); };
    };
    return Follow(object, channel, seconds, plan).Eased(Ease::Linear);
}

Swings PunchSwings(Vec3 by, float seconds, int vibrato, float elasticity) {
    bool outward = false;
    return FadingSwings(seconds, vibrato, [&] {
        // Flips before use, so the first peak goes toward `by`. With elasticity 0.5 and 5 swings,
        // the peaks are 1, -0.4, 0.6 and -0.2 times `by`; with elasticity 0, each swing back stops
        // at rest.
        outward = !outward;
        return outward ? by : -by * Clamp01(elasticity);
    });
}

Swings ShakeSwings(Vec3 strength, float seconds, int vibrato, float randomness) {
    RandomGenerator& random = CosmeticRandom();
    // Directions keep to the axes that shake, so that none of the strength is lost on the others.
    const Vec3 axes = glm::abs(glm::sign(strength));
    Vec3 direction = Normalized(random.OnUnitSphere() * axes);
    return FadingSwings(seconds, vibrato, [&] {
        const float stray = random.Range(-randomness, randomness);
        // Heads for the side opposite the last peak, turned by a random angle about a random axis.
        // With a `randomness` of 0, the shake goes back and forth along one line.
        const Vec3 turned = AngleAxis(stray, random.OnUnitSphere()) * -direction;
        direction = Normalized(turned * axes);
        return direction * strength;
    });
}

}  // namespace

Tween TweenMove(SceneObject& object, Vec3 to, float seconds) {
    return Change(object, WorldPosition, to, seconds);
}

Tween TweenMoveX(SceneObject& object, float to, float seconds) {
    return Change(object, WorldPosition, X, to, seconds);
}

Tween TweenMoveY(SceneObject& object, float to, float seconds) {
    return Change(object, WorldPosition, Y, to, seconds);
}

Tween TweenMoveZ(SceneObject& object, float to, float seconds) {
    return Change(object, WorldPosition, Z, to, seconds);
}

Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Change(object, LocalPosition, to, seconds);
}

Tween TweenLocalMoveX(SceneObject& object, float to, float seconds) {
    return Change(object, LocalPosition, X, to, seconds);
}

Tween TweenLocalMoveY(SceneObject& object, float to, float seconds) {
    return Change(object, LocalPosition, Y, to, seconds);
}

Tween TweenLocalMoveZ(SceneObject& object, float to, float seconds) {
    return Change(object, LocalPosition, Z, to, seconds);
}

Tween TweenAnchoredMove(SceneObject& object, Vec2 to, float seconds) {
    return Change(object, AnchoredPosition, to, seconds);
}

Tween TweenAnchoredMoveX(SceneObject& object, float to, float seconds) {
    return Change(object, AnchoredPosition, X, to, seconds);
}

Tween TweenAnchoredMoveY(SceneObject& object, float to, float seconds) {
    return Change(object, AnchoredPosition, Y, to, seconds);
}

Tween TweenSize(SceneObject& object, Vec2 to, float seconds) {
    return Change(object, SizeDelta, to, seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
    // One number for all three axes gives an even scale.
    return TweenScale(object, Vec3{to}, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
    return Change(object, LocalScale, to, seconds);
}

Tween TweenScaleX(SceneObject& object, float to, float seconds) {
    return Change(object, LocalScale, X, to, seconds);
}

Tween TweenScaleY(SceneObject& object, float to, float seconds) {
    return Change(object, LocalScale, Y, to, seconds);
}

Tween TweenScaleZ(SceneObject& object, float to, float seconds) {
    return Change(object, LocalScale, Z, to, seconds);
}

Tween TweenRotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
    return Rotate(object, WorldRotation, degrees, seconds, turn);
}

Tween TweenRotate(SceneObject& object, Quat to, float seconds) {
    return Rotate(object, WorldRotation, to, seconds);
}

Tween TweenLocalRotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
    return Rotate(object, LocalRotation, degrees, seconds, turn);
}

Tween TweenLocalRotate(SceneObject& object, Quat to, float seconds) {
    return Rotate(object, LocalRotation, to, seconds);
}

Tween TweenJump(SceneObject& object, Vec3 to, float height, float seconds, int jumps) {
    return Jump(object, WorldPosition, to, height, seconds, jumps);
}

Tween TweenLocalJump(SceneObject& object, Vec3 to, float height, float seconds, int jumps) {
    return Jump(object, LocalPosition, to, height, seconds, jumps);
}

Tween TweenPunchPosition(SceneObject& object, Vec3 by, float seconds, int vibrato,
                         float elasticity) {
    return Swing(object, LocalPosition, seconds, PunchSwings(by, seconds, vibrato, elasticity));
}

Tween TweenPunchRotation(SceneObject& object, Vec3 by, float seconds, int vibrato,
                         float elasticity) {
    // Works on the three local angles rather than on a quaternion, so that the swings can simply
    // be added to them.
    return Swing(object, LocalAngles, seconds, PunchSwings(by, seconds, vibrato, elasticity));
}

Tween TweenPunchScale(SceneObject& object, Vec3 by, float seconds, int vibrato, float elasticity) {
    // `by` is added to the scale and does not multiply it: 0.2 on a scale of 1 peaks at 1.2, on a
    // scale of 2 at 2.2.
    return Swing(object, LocalScale, seconds, PunchSwings(by, seconds, vibrato, elasticity));
}

Tween TweenShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato,
                         float randomness) {
    // `seconds` is used twice: it sets how many swings are drawn and how long they play. The shake
    // is in local space, so the object still follows its parent.
    return Swing(object, LocalPosition, seconds,
                 ShakeSwings(strength, seconds, vibrato, randomness));
}

Tween TweenShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato,
                         float randomness) {
    return Swing(object, LocalAngles, seconds, ShakeSwings(strength, seconds, vibrato, randomness));
}

Tween TweenShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato,
                      float randomness) {
    // An axis with a strength of 0 keeps its scale, since the directions leave it out.
    return Swing(object, LocalScale, seconds, ShakeSwings(strength, seconds, vibrato, randomness));
}

}  // namespace engine
