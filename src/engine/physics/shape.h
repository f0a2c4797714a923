#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A volume in the world: all that lies within `radius` of a core, which is a point (a sphere), a
/// segment along its own y (a capsule) or a box.
struct Shape {
    enum class Core { Point, Segment, Box };

    Core core = Core::Point;
    Vec3 center{0};
    /// Its own x, y and z, each of length 1.
    glm::mat3 axes{1};
    Vec3 halfSize{0};
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    Bounds WorldBounds() const;
};

/// Where a moving shape first touches another.
struct Touch {
    float distance = 0;
    /// On the shape that stands still.
    Vec3 point{0};
    /// Points back toward the moving shape.
    Vec3 normal{0};
};

bool Overlap(const Shape& a, const Shape& b);

/// Moves `mover` along `direction`, which has length 1 or 0. Shapes that overlap from the start
/// touch at distance 0.
std::optional<Touch> Sweep(Shape mover, Vec3 direction, float maxDistance, const Shape& target);

}  // namespace engine
