/*
 * Turns a sprite's natural size into a quad centred on the object, placed by the object's whole
 * matrix or, for a billboard, by its position, its scale and the camera's rotation.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batch.h"

namespace engine {

Vec2 SpriteRenderer::HalfSize() const {
    return sprite ? sprite->size / (2 * pixelsPerUnit) : Vec2{0};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Vec3 half{HalfSize(), 0};
    if (!billboard) return Bounds{-half, half}.Transformed(Object().WorldMatrix());
    // The camera is not known here, so the box reaches half the diagonal along each axis, enough
    // for any facing: halves of 3 and 4 reach 5.
    const float reach = Length(half * Object().WorldScale());
    return {Position() - reach, Position() + reach};
}

void SpriteRenderer::Draw(Batch& batch, const Viewpoint& viewpoint) const {
    if (!sprite) return;
    if (!billboard) {
        const Rect area{-HalfSize(), HalfSize() * 2.0f};
        batch.AddSprite(*sprite, area, Object().WorldMatrix(), color, &material);
        return;
    }
    const Quat facing = viewpoint.rotation * AngleAxis(Object().LocalEulerAngles().z, Forward);
    const Vec2 half = HalfSize() * Vec2{Object().WorldScale()};
    batch.AddSprite(*sprite, Position(), facing * Right * half.x, facing * Up * half.y, color,
                    &material);
}

}  // namespace engine
