#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text/text_block.h"

namespace engine {

/// Rich text in the world, aligned around its object's position and read from the object's -z
/// side. Its size is in world units.
class WorldText : public FlatRenderer {
public:
    WorldText() = default;
    explicit WorldText(std::string text, float size = 1)
        : style{.size = size}, block(std::move(text)) {}

    TextStyle style{.size = 1};
    Color color;
    /// Faces the camera, however its object is turned.
    bool billboard = false;

    const std::string& Text() const { return block.Text(); }
    void SetText(std::string text) { block.SetText(std::move(text)); }

    void Draw(Batch& batch, const Viewpoint& viewpoint) const override;
    Bounds WorldBounds() const override;

private:
    TextBlock block;
};

}  // namespace engine
