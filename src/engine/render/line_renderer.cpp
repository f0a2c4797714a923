/*
 * Supplies the band's points in world space, converting them if they are local.
 */
#include "engine/render/line_renderer.h"

namespace engine {

void LineRenderer::Path(std::vector<Vec3>& path) const {
    path.assign(points.begin(), points.end());
    if (!useWorldSpace) {
        for (Vec3& point : path) point = Object().ToWorld(point);
    }
}

}  // namespace engine
