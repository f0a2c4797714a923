/*
 * Plays each motion as a tween of t from 0 to 1 whose callback places and turns the object, with
 * Bump adding the height to a straight line. The screen throws build on Arc and Hop, chained in a
 * sequence where a bounce is wanted; Move and Move2D do the same with world points.
 */
#include "pipe_board/specials/arc_throw.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float ArcHeightPerRise = 0.6f;
/// Below 1, it brings the top of the arc forward.
constexpr float PeakShift = 0.6f;
constexpr float HopHeightPerScreenY = 0.2f;
/// A shorter step has no direction to speak of.
constexpr float ShortestTurningStep = 0.01f;
constexpr float FlatArcHeightFactor = 0.25f;

/// 0 at both ends, and `height` half-way.
float Bump(float height, float t) {
    // The factor 4 makes the top equal `height`: for a height of 100, t = 0.25 gives 75 and t =
    // 0.5 gives 100.
    return 4 * height * t * (1 - t);
}

/// The turn about z that points an object's right along `way`.
Quat Heading(Vec2 way) {
    return Euler(0, 0, glm::degrees(std::atan2(way.y, way.x)));
}

// Adds the slope of Bump, 4 * height * (1 - 2t), to the straight way. For a way of (100, 0) and a
// height of 50 it points along (100, 200) at the start, (100, 0) half-way and (100, -200) at the
// end.
Quat ArcHeading(Vec2 way, float height, float t) {
    return Heading({way.x, way.y + (1 - 2 * t) * 4 * height});
}

Vec3 WorldArcPoint(Vec3 from, Vec3 to, float height, float t) {
    return Lerp(from, to, t) + Up * Bump(height, t);
}

}  // namespace

void ArcThrow::MoveArcUI(Vec2 start, Vec2 end, Action onComplete) {
    Sequence(*this).Append(Arc(start, end, duration)).OnComplete(std::move(onComplete));
}

void ArcThrow::ArcThenBounceToTarget(Vec2 start, Vec2 end, int bounceCount, Action onComplete) {
    // From (0, 0) to (100, -300) with 3 bounces, the arc lands at (50, -300). The hops then end at
    // x 66.7, 83.3 and 100, with heights of 60, 30 and 20. With 0 bounces the motion stops at this
    // landing.
    const Vec2 landing{(start.x + end.x) / 2, end.y};
    const Sequence motion(*this);
    motion.Append(Arc(start, landing, duration / 2));

    const auto hops = static_cast<float>(bounceCount);
    Vec2 from = landing;
    for (int i = 1; i <= bounceCount; ++i) {
        const auto hop = static_cast<float>(i);
        const Vec2 to = Lerp(landing, end, hop / hops);
        const float height = std::abs(end.y) * HopHeightPerScreenY / hop;
        motion.Append(Hop(from, to, height, duration / 2 / hops));
        from = to;
    }
    motion.OnComplete(std::move(onComplete));
}

Tween ArcThrow::Arc(Vec2 from, Vec2 to, float seconds) {
    // The height comes from the vertical distance alone, so a throw between two points at the same
    // level runs straight.
    const float height = std::abs(from.y - to.y) * ArcHeightPerRise;
    const auto show = [this, from, to, height](float t) {
        // The power of 0.6 reaches one half at t of about 0.31, and the lift is greatest there.
        const Vec2 lift{0, Bump(height, std::pow(t, PeakShift))};
        Object().SetLocalRotation(ArcHeading(to - from, height, t));
        Object().SetPosition({Lerp(from, to, t) + lift, 0});
    };
    return TweenValue(*this, 0.0f, 1.0f, seconds, show).Eased(Ease::InQuad);
}

Tween ArcThrow::Hop(Vec2 from, Vec2 to, float height, float seconds) {
    const auto show = [this, from, to, height](float t) {
        const Vec2 place = Lerp(from, to, t) + Vec2{0, Bump(height, t)};
        // Must be measured before the object is moved, since it is the way from the last place to
        // the new one. A step too short to turn by leaves the last heading in place.
        const Vec2 step = place - Vec2(Position());
        Object().SetPosition({place, 0});
        if (glm::length(step) > ShortestTurningStep) Object().SetLocalRotation(Heading(step));
    };
    return TweenValue(*this, 0.0f, 1.0f, seconds, show).Eased(Ease::Linear);
}

void ArcThrow::OnUpdate() {
    if (Input::KeyDown(Key::Space)) ArcThenBounceToTarget({0, 0}, {100, -300}, 3);
}

// Arcs in the world

void ArcThrow::Move(Vec3 from, Vec3 to) {
    Object().SetPosition(from);
    // At the default factor of 0.25, a throw over 8 units rises 2.
    const float height = Distance(from, to) * heightFactor;
    const Vec3 way = Normalized(to - from);
    TweenValue(*this, 0.0f, 1.0f, duration, [this, from, to, height, way](float t) {
        Object().SetPosition(WorldArcPoint(from, to, height, t));
        Object().SetRotation(LookRotation({way.x, (1 - 2 * t) * height, way.z}));
    }).Eased(Ease::InQuad);
}

void ArcThrow::Move2D(Vec3 from, Vec3 to) {
    const float height = Distance(from, to) * FlatArcHeightFactor;
    TweenValue(*this, 0.0f, 1.0f, duration, [this, from, to, height](float t) {
        Object().SetPosition(WorldArcPoint(from, to, height, t));
        Object().SetRotation(ArcHeading(Vec2(to - from), height, t));
    }).Eased(Ease::Linear);
}

}  // namespace game
