#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// What lines and trails share: a band through some points that turns its flat side to the camera.
/// Its width, colour and sprite run along its length from the first point to the last.
class RibbonRenderer : public FlatRenderer {
public:
    /// In world units, whatever the object's scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient gradient;
    /// Stretched from end to end, or repeated by the x scale and shifted by the x offset of the
    /// material's "_MainTex". A plain band without one.
    const Sprite* sprite = nullptr;

    void SetWidth(float width) { startWidth = endWidth = width; }

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Viewpoint& viewpoint) const override;

protected:
    /// Puts its points in the world into `path`, which is empty. A path that ends where it began is
    /// joined into a loop.
    virtual void Path(std::vector<Vec3>& path) const = 0;
};

}  // namespace engine
