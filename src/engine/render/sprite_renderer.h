#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A sprite in the world, centred on its object and scaled with it. It lies in the object's xy
/// plane, upright for a camera that looks along the object's z axis.
class SpriteRenderer : public FlatRenderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : sprite(sprite) {}

    /// Nothing shows without one.
    const Sprite* sprite = nullptr;
    Color color;
    /// How much of the sprite's natural size makes one world unit.
    float pixelsPerUnit = 100;
    /// Turns to the camera, keeping of its object's rotation only the local turn about z.
    bool billboard = false;

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Viewpoint& viewpoint) const override;

private:
    Vec2 HalfSize() const;
};

}  // namespace engine
