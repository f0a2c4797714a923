/*
 * Keeps a view volume as six planes taken from its matrix, with the inside where a plane's value
 * is 0 or more. Boxes are tested against these planes, and the overlap with a box is found by
 * clipping the edges of each volume to the other.
 */
#include "engine/render/gl/frustum.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

Frustum::Frustum(const Mat4& worldToClip) : worldToClip(worldToClip) {
    // Transposed because glm stores columns. Inside means -w <= x <= w, so w + x and w - x give
    // two planes, and likewise for y and z.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.max - center;
    // Tests the box's farthest corner along each normal, so a box is dropped only when it lies
    // wholly behind one plane.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

std::vector<Vec3> Frustum::CornersWithin(const Bounds& bounds) const {
    // Level ground has bounds of no height, which no matrix maps to a cube.
    constexpr float Margin = 0.01f;
    const Vec3 low = bounds.min - Margin;
    const Vec3 high = bounds.max + Margin;
    const Frustum box(glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z));
    std::vector<Vec3> corners;
    AddEdgesWithin(box, corners);
    box.AddEdgesWithin(*this, corners);
    return corners;
}

void Frustum::AddEdgesWithin(const Frustum& other, std::vector<Vec3>& ends) const {
    const Mat4 clipToWorld = glm::inverse(worldToClip);
    const auto corner = [&](int bits) {
        const Vec4 point =
            clipToWorld * Vec4{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1, 1};
        return point / point.w;
    };
    const auto addEdge = [&](Vec4 from, Vec4 to) {
        for (const Vec4& plane : other.planes) {
            const float a = glm::dot(plane, from);
            const float b = glm::dot(plane, to);
            if (a < 0 && b < 0) return;
            // Moves the outer end to the crossing: values of 3 and -1 cross at 3 / 4 of the way.
            if (a < 0 || b < 0) (a < 0 ? from : to) = LerpUnclamped(from, to, a / (a - b));
        }
        ends.insert(ends.end(), {Vec3(from), Vec3(to)});
    };
    for (int bits = 0; bits < 8; ++bits) {
        // Going only from a clear bit to a set one visits each of the 12 edges once.
        for (const int axis : {1, 2, 4}) {
            if (!(bits & axis)) addEdge(corner(bits), corner(bits | axis));
        }
    }
}

}  // namespace engine::gl
