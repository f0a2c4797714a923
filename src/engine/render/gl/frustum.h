#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine::gl {

/// The part of the world that a matrix maps into the cube from -1 to 1.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also say so of bounds that lie just outside an edge.
    bool Touches(const Bounds& bounds) const;
    /// The corners of the space that it shares with `bounds`.
    std::vector<Vec3> CornersWithin(const Bounds& bounds) const;

private:
    void AddEdgesWithin(const Frustum& other, std::vector<Vec3>& ends) const;

    Mat4 worldToClip;
    /// Positive on the inside.
    std::array<Vec4, 6> planes;
};

}  // namespace engine::gl
