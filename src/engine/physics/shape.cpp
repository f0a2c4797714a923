#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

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

/// Whether the nearest points of the cores are sought by the general, costly test.
bool NeedsGeneralTest(const Shape& a, const Shape& b) {
    using enum Shape::Core;
    return a.core != Point && b.core != Point && (a.core == Box || b.core == Box);
}

/// No more than the distance of the cores while the first moves by `way` times 0 to 1: that
/// between the first's box and the box around the second's core, both along the first's axes. For
/// a crowd of upright capsules beside a box that turns about y, it is the very distance.
float CoresApartAtLeast(const Shape& a, Vec3 way, const Shape& b) {
    const Vec3 offset = (b.center - a.center) * a.axes;
    const Vec3 step = way * a.axes;
    Vec3 gap{0};
    for (int axis = 0; axis < 3; ++axis) {
        float reach = a.halfSize[axis];
        for (int other = 0; other < 3; ++other) {
            reach += std::abs(glm::dot(a.axes[axis], b.axes[other])) * b.halfSize[other];
        }
        // The offset runs from where it was to where it ends; the box is nearest where it is
        // least.
        const float from = offset[axis];
        const float to = step[axis] == 0 ? from : from - step[axis];
        const float least = from * to <= 0 ? 0 : std::min(std::abs(from), std::abs(to));
        gap[axis] = std::max(0.0f, least - reach);
    }
    return Length(gap);
}

/// Far beyond what rounding in the general test can make of a distance, so a pair that is this
/// much farther apart than it needs is turned down without that test.
constexpr float SureMargin = 1e-2f;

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
    if (NeedsGeneralTest(a, b) && CoresApartAtLeast(a, Vec3{0}, b) > reach + SureMargin) {
        return false;
    }
    const Nearest nearest = BetweenCores(a, b);
    return Distance(nearest.onFirst, nearest.onSecond) <= reach;
}

// Both shapes are convex, so the mover can always advance to the plane that separates them.
std::optional<Touch> Sweep(Shape mover, Vec3 direction, float maxDistance, const Shape& target) {
    const Vec3 start = mover.center;
    if (NeedsGeneralTest(mover, target) && std::isfinite(maxDistance) &&
        CoresApartAtLeast(mover, direction * maxDistance, target) >
            mover.radius + target.radius + Skin + SureMargin) {
        return std::nullopt;
    }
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
