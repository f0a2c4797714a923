#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace engine {

/// One coloured shape of a model. Before `matrix` places it, it is centred on the origin (a dome
/// stands on it) and its axis is y.
struct Solid {
    enum class Kind { Box, Plate, Cylinder, Sphere, Dome, Capsule, Hoop, Disc };

    Kind kind = Kind::Box;
    /// A box uses all three and a plate x and z. Round shapes use y as their straight length.
    Vec3 size{1};
    float bevel = 0;
    float radius = 0.5f;
    /// Of a cylinder's top, 0 for a cone, or of a hoop's tube.
    float secondRadius = 0.5f;
    /// The degrees that a hoop spans, from +x toward -z.
    float arc = 360;
    int sides = 12;

    Color color;
    bool faceted = false;
    bool glows = false;
    /// It may mirror and stretch.
    Mat4 matrix{1};
};

/// Clockwise when seen from outside.
using Triangle = std::array<MeshVertex, 3>;

std::vector<Triangle> Triangulate(const Solid& solid);
std::vector<Triangle> Triangulate(std::span<const Solid> solids);
/// The side from which the triangle is seen; its length is twice the area.
Vec3 FaceVector(const Triangle& triangle);
/// The triangles as a mesh in which equal corners are one vertex.
Mesh Weld(std::span<const Triangle> triangles);

}  // namespace engine
