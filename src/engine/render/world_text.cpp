/*
 * Draws a text block in the world and reports its bounds, both from the same layout in a box
 * without limits.
 */
#include "engine/render/world_text.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/text/text_drawing.h"

namespace engine {

void WorldText::Draw(Batch& batch, const Viewpoint& viewpoint) const {
    const float depth = glm::dot(Position() - viewpoint.position, viewpoint.rotation * Forward);
    // Text behind the camera is skipped, which also keeps the division by depth below valid.
    if (depth <= 0) return;
    Mat4 matrix = Object().WorldMatrix();
    if (billboard) {
        // The absolute scale keeps a mirrored object from mirroring its text.
        matrix = glm::scale(glm::mat4_cast(viewpoint.rotation), glm::abs(Object().WorldScale()));
        matrix[3] = Vec4{Position(), 1};
    }
    const float scale = std::max(Length(matrix[0]), Length(matrix[1]));
    DrawText(batch, block.LaidOut(style, Vec2{0}), style,
             {matrix, scale * viewpoint.pixelsPerUnit / depth}, {color, colors::White, &material});
}

Bounds WorldText::WorldBounds() const {
    const Rect area = block.LaidOut(style, Vec2{0}).bounds;
    Bounds local{Vec3{area.min, 0}, Vec3{area.Max(), 0}};
    if (billboard) {
        // The text may turn any way, so its farthest corner's distance is used in all directions.
        const Vec3 reach{Length(glm::max(-local.min, local.max))};
        local = {-reach, reach};
    }
    return local.Transformed(Object().WorldMatrix());
}

}  // namespace engine
