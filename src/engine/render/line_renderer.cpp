#include "engine/render/line_renderer.h"

namespace engine {

std::vector<Vec3> LineRenderer::Path() const {
    std::vector<Vec3> path = points;
    if (!useWorldSpace) {
        for (Vec3& point : path) point = Object().ToWorld(point);
    }
    return path;
}

}  // namespace engine
