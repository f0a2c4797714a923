#include "engine/physics/shape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// A sweep that has come this near counts as touching.
constexpr float Skin = 5e-4f;
constexpr int MaxAdvances = 32;

/// The points of two cores that are nearest to each other; equal where the cores meet.
struct Nearest {
    Vec3 onFirst;
    Vec3 onSecond;
};

Vec3 NearestOnCore(const Shape& shape, Vec3 point) {
    const Vec3 local = (point - shape.center) * shape.axes;
    return shape.center + shape.axes * glm::clamp(local, -shape.halfSize, shape.halfSize);
}

Nearest BetweenSegments(const Shape& a, const Shape& b) {
    const Vec3 offset = b.center - a.center;
    const float cosine = glm::dot(a.axes[1], b.axes[1]);
    const float sineSquared = 1 - cosine * cosine;
    float along = 0;
    if (sineSquared > 1e-6f) {
        along = (glm::dot(offset, a.axes[1]) - cosine * glm::dot(offset, b.axes[1])) / sineSquared;
    }
    along = std::clamp(along, -a.halfSize.y, a.halfSize.y);
    const Vec3 onSecond = NearestOnCore(b, a.center + a.axes[1] * along);
    return {NearestOnCore(a, onSecond), onSecond};
}

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform PoseOf(const Shape& shape) {
    const btMatrix3x3 rows(ToBullet(shape.axes[0]), ToBullet(shape.axes[1]),
                           ToBullet(shape.axes[2]));
    return btTransform(rows.transpose(), ToBullet(shape.center));
}

/// A shape's core as Bullet takes it: a box with no margin, since the radius is added apart.
struct BulletCore : btBoxShape {
    explicit BulletCore(const Shape& shape) : btBoxShape(ToBullet(shape.halfSize)) { setMargin(0); }
};

/// A segment is a box without width, so this serves every pair.
Nearest BetweenBoxes(const Shape& a, const Shape& b) {
    const BulletCore first(a);
    const BulletCore second(b);
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&first, PoseOf(a), &second, PoseOf(b), {1, 0, 0}, result)) {
        return {FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1])};
    }
    const Vec3 shared = NearestOnCore(b, a.center);
    return {shared, shared};
}

Nearest BetweenCores(const Shape& a, const Shape& b) {
    using enum Shape::Core;
    if (a.core == Point) return {a.center, NearestOnCore(b, a.center)};
    if (b.core == Point) return {NearestOnCore(a, b.center), b.center};
    if (a.core == Segment && b.core == Segment) return BetweenSegments(a, b);
    return BetweenBoxes(a, b);
}

}  // namespace

Bounds Shape::WorldBounds() const {
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                       glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

bool Overlap(const Shape& a, const Shape& b) {
    const float reach = a.radius + b.radius + Skin;
    // Most of a crowd inside a zone is settled here, without the general test.
    if (Distance(NearestOnCore(a, b.center), b.center) <= reach) return true;
    const Nearest nearest = BetweenCores(a, b);
    return Distance(nearest.onFirst, nearest.onSecond) <= reach;
}

// Both shapes are convex, so the mover can always advance to the plane that separates them.
std::optional<Touch> Sweep(Shape mover, Vec3 direction, float maxDistance, const Shape& target) {
    const Vec3 start = mover.center;
    Touch touch{.normal = -direction};
    for (int i = 0; i < MaxAdvances; ++i) {
        const Nearest nearest = BetweenCores(mover, target);
        const float apart = Distance(nearest.onFirst, nearest.onSecond);
        if (apart > Skin) touch.normal = (nearest.onFirst - nearest.onSecond) / apart;
        touch.point = nearest.onSecond + touch.normal * std::min(apart, target.radius);

        const float gap = apart - mover.radius - target.radius;
        if (gap <= Skin) return touch;
        const float closing = -glm::dot(direction, touch.normal);
        if (!(closing > 0)) break;
        touch.distance += gap / closing;
        if (touch.distance > maxDistance) break;
        mover.center = start + direction * touch.distance;
    }
    return std::nullopt;
}

}  // namespace engine
