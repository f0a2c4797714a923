#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

struct BatchVertex {
    Vec3 position{0};
    /// In fractions of the texture, from its top left corner.
    Vec2 uv{0};
    Color color;
};

/// What a run of triangles is painted with.
struct Paint {
    /// Null is the glyph sheet, whose one channel is coverage.
    const Texture* texture = nullptr;
    /// Null is the standard one.
    const Material* material = nullptr;
};

/// Unlit, textured, blended triangles, drawn in the order in which they were added and in as few
/// calls as can be: the widgets of a canvas, or a camera's sprites, texts, lines and particles.
/// Positions are in the world, which for widgets is the screen.
class Batch {
public:
    /// Four corners, in order around the quad.
    void AddQuad(const Paint& paint, std::span<const BatchVertex, 4> corners);
    void AddTriangles(const Paint& paint, std::span<const BatchVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// `sprite` stretched over `area` of the plane z = 0, which `matrix` then places.
    void AddSprite(const Sprite& sprite, const Rect& area, const Mat4& matrix, Color color,
                   const Material* material = nullptr);

    /// What is added from now on shows only inside this part of the screen.
    void SetClip(std::optional<Rect> area);
    void Clear();
};

}  // namespace engine
