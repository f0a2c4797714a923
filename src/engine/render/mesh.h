#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = Up;
    /// sRGB.
    std::array<std::uint8_t, 3> color{255, 255, 255};
    /// 255 shows the colour as it is, whatever the light; 0 is fully lit.
    std::uint8_t glow = 0;
};

/// Flat-coloured triangles, clockwise when seen from outside. Renderers that share one mesh are
/// drawn together, so it is never changed once it is shared.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// The same shape in fewer triangles, for a crowd; it may have a simpler one of its own. One
    /// without triangles is left out of the picture.
    std::shared_ptr<const Mesh> simpler;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void ComputeBounds();
    void ComputeNormals();
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace engine
