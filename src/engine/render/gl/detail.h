#pragma once

#include "engine/render/gl/mesh_list.h"

namespace engine::gl {

/// How finely a camera's picture is drawn.
struct Detail {
    /// How many times the meshes of crowds give way to their simpler ones.
    int simplification = 0;
    /// Each figure of a moving crowd casts a round shadow in place of its own.
    bool blobShadows = false;
    bool smoothEdges = true;
};

/// Gives up detail, step by step, until a picture fits into a number of triangles. It takes detail
/// back only when there is room to spare, so that a crowd at the limit does not flicker.
class DetailBudget {
public:
    explicit DetailBudget(int triangles) : triangles(triangles) {}

    Detail Choose(const MeshList& meshes);

private:
    int triangles;
    size_t step = 0;
};

}  // namespace engine::gl
