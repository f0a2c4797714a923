#pragma once

#include <array>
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
    /// Added to the mip level that the texture is read at: below 0 is sharper.
    float mipBias = 0;
};

/// Unlit, textured, blended triangles, drawn in the order in which they were added and in as few
/// calls as can be: the widgets of a canvas, or a camera's sprites, texts, lines and particles.
/// Positions are in the world, which for widgets is the screen.
class Batch {
public:
    /// Four corners, in order around the quad.
    void AddQuad(const Paint& paint, std::span<const BatchVertex, 4> corners);
    void AddTriangles(const Paint& paint, std::span<const BatchVertex> corners,
                      std::span<const std::uint32_t> triangles);
    /// `sprite` stretched over `area` of the plane z = 0, which `matrix` then places.
    void AddSprite(const Sprite& sprite, const Rect& area, const Mat4& matrix, Color color,
                   const Material* material = nullptr);
    /// `sprite` over the parallelogram `center` +- `right` +- `up`.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color,
                   const Material* material = nullptr);

    /// What is added from now on shows only inside this part of the screen.
    void SetClip(std::optional<Rect> area);
    void Clear();

    // For the painter

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied, so that an alpha of 0 adds.
        std::array<std::uint8_t, 4> color;
        /// 1 reads the glyph sheet, 0 the run's texture.
        float glyph;
        float mipBias;
    };

    /// What one call draws. Sprites, glyphs and additive things share one.
    struct Run {
        /// Null when it holds only glyphs.
        const Texture* texture = nullptr;
        bool hasGlyphs = false;
        /// It holds a shape so large that glyphs are kept out.
        bool hasBackdrop = false;
        /// `Standard`, `Grayscale` or `Spotlight`.
        Shading shading = Shading::Standard;
        /// A spotlight's centre (x, y) and size (z, w).
        Vec4 hole{0};
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    Run& RunFor(const Paint& paint, bool backdrop);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::optional<Rect> clip;
};

}  // namespace engine
