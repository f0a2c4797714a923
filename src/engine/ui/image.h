#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// How an image shows a `fillAmount` below 1.
enum class Fill {
    /// From the left. A sprite with borders gets shorter and keeps both its ends; any other is cut.
    Horizontal,
    /// From the bottom, likewise.
    Vertical,
    /// Clockwise from the top. Borders stretch with the rest.
    Radial,
};

/// A sprite in its object's rectangle. One with borders is nine-sliced, and its borders shrink
/// together when the rectangle is too small for them.
class Image : public Graphic {
public:
    explicit Image(const Sprite* sprite = nullptr, Color tint = colors::White) : sprite(sprite) {
        color = tint;
    }

    /// Null draws plain white.
    const Sprite* sprite;
    /// Null is the standard one. Copies of the image share it.
    std::shared_ptr<Material> material;
    float borderScale = 1;
    /// Keeps the sprite's shape, as large as fits, in the middle of the rectangle.
    bool preserveAspect = false;
    Fill fill = Fill::Horizontal;
    /// Counts within 0..1.
    float fillAmount = 1;
    /// Fills from the right, from the top or anticlockwise.
    bool fillReversed = false;

    void Draw(Batch& batch, Color tint) const override;
    /// The sprite's natural size.
    Vec2 PreferredSize(float width) const override;
};

}  // namespace engine
