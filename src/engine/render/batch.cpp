/*
 * Collects shapes as vertices and indices and cuts them into runs that can each be drawn by one
 * call. `AddSprite` builds a quad, `AddQuad` splits it into two triangles, and both end in
 * `AddTriangles`, which drops what is too faint or outside the clip and asks `RunFor` for a run to
 * extend. Only the last run is ever extended, which keeps the order of drawing that of adding. The
 * clip applies to later shapes until `SetClip` or `Clear` changes it.
 */
#include "engine/render/batch.h"

#include <algorithm>

namespace engine {
namespace {

/// Less than this rounds to nothing in a byte.
constexpr float FaintestAlpha = 0.5f / 255;
/// A run that also reads glyphs costs a software rasteriser a third more for each pixel. From this
/// area on, in screen units, a call of its own is cheaper.
constexpr float BackdropArea = 300 * 300;

// The cast truncates, so the added 0.5 rounds to the nearest: 0.5 becomes 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

// Red at alpha 0.5 becomes (128, 0, 0, 128). Additive red becomes (128, 0, 0, 0), and with
// premultiplied blending the alpha of 0 leaves what lies behind at full strength.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha),
            ToByte(Clamp01(color.b) * alpha), ToByte(additive ? 0 : alpha)};
}

Color TintOf(const Paint& paint) {
    return paint.material ? paint.material->color : colors::White;
}

Shading ShadingOf(const Paint& paint) {
    return paint.material ? paint.material->shading : Shading::Standard;
}

Vec4 HoleOf(const Material& spotlight) {
    return {Vec2{spotlight.Property("_HoleCenter")}, Vec2{spotlight.Property("_HoleSize")}};
}

bool IsVisible(const Paint& paint, std::span<const BatchVertex> shape) {
    const float opacity = TintOf(paint).a;
    return std::ranges::any_of(
        shape, [&](const BatchVertex& v) { return v.color.a * opacity >= FaintestAlpha; });
}

// Needs at least one corner. `AddTriangles` calls `IsVisible` first, which is false for an empty
// shape.
Rect ExtentOf(std::span<const BatchVertex> shape) {
    Vec2 min = shape.front().position;
    Vec2 max = min;
    for (const BatchVertex& vertex : shape) {
        min = glm::min(min, Vec2{vertex.position});
        max = glm::max(max, Vec2{vertex.position});
    }
    return {min, max - min};
}

// Strictly less, so rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.Max(), b.Max())));
}

}  // namespace

void Batch::AddQuad(const Paint& paint, std::span<const BatchVertex, 4> corners) {
    static constexpr std::uint32_t TwoTriangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(paint, corners, TwoTriangles);
}

void Batch::AddTriangles(const Paint& paint, std::span<const BatchVertex> corners,
                         std::span<const std::uint32_t> triangles) {
    if (triangles.empty() || !IsVisible(paint, corners)) return;
    const Rect extent = ExtentOf(corners);
    if (clip && !Overlap(extent, *clip)) return;

    // The bounding box counts, not the painted area: 400x250 is a backdrop, 200x400 is not. Glyphs
    // never are.
    const bool backdrop = paint.texture && extent.size.x * extent.size.y >= BackdropArea;
    // This must come before the indices are added, since a new run takes their present count as
    // its start.
    RunFor(paint, backdrop).indexCount += triangles.size();
    // Callers count from their own first corner; after 4 vertices, 0, 1, 2 become 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : triangles) indices.push_back(first + index);

    const Color tint = TintOf(paint);
    const bool additive = ShadingOf(paint) == Shading::Additive;
    for (const BatchVertex& corner : corners) {
        vertices.push_back({corner.position, corner.uv,
                            Premultiplied(corner.color * tint, additive),
                            paint.texture ? 0.0f : 1.0f, paint.mipBias});
    }
}

void Batch::AddSprite(const Sprite& sprite, const Rect& area, const Mat4& matrix, Color color,
                      const Material* material) {
    // The first two columns of the matrix are where it takes the x and y axes, so scaled by half
    // the size they span the sprite. There is no division by w, so the matrix must be affine.
    AddSprite(sprite, matrix * Vec4{area.Center(), 0, 1}, matrix[0] * (area.size.x / 2),
              matrix[1] * (area.size.y / 2), color, material);
}

void Batch::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color,
                      const Material* material) {
    const Vec2 topLeft = sprite.uv.min;
    const Vec2 bottomRight = sprite.uv.Max();
    // Texture v grows downward, so the lower corners take the larger v.
    const BatchVertex corners[] = {{center - right - up, {topLeft.x, bottomRight.y}, color},
                                   {center - right + up, topLeft, color},
                                   {center + right + up, {bottomRight.x, topLeft.y}, color},
                                   {center + right - up, bottomRight, color}};
    AddQuad({sprite.texture, material}, corners);
}

void Batch::SetClip(std::optional<Rect> area) {
    clip = area;
}

void Batch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    clip.reset();
}

Batch::Run& Batch::RunFor(const Paint& paint, bool backdrop) {
    Shading shading = ShadingOf(paint);
    // These need no run of their own: nothing here is lit, and adding is already in the alpha of
    // the vertices.
    if (shading == Shading::Unlit || shading == Shading::Additive) shading = Shading::Standard;
    const Vec4 hole = shading == Shading::Spotlight ? HoleOf(*paint.material) : Vec4{0};
    const auto accepts = [&](const Run& run) {
        if (paint.texture ? backdrop && run.hasGlyphs : run.hasBackdrop) return false;
        // A run of glyphs alone has no texture yet and takes the first that comes. Glyphs, a
        // sprite and more glyphs can thus share one call, while a second texture starts another.
        return (!run.texture || !paint.texture || run.texture == paint.texture) &&
               run.shading == shading && run.hole == hole && run.clip == clip;
    };
    if (runs.empty() || !accepts(runs.back())) {
        runs.push_back({.shading = shading,
                        .hole = hole,
                        .clip = clip,
                        .firstIndex = static_cast<std::uint32_t>(indices.size())});
    }
    Run& run = runs.back();
    if (paint.texture) {
        run.texture = paint.texture;
        run.hasBackdrop |= backdrop;
    } else {
        run.hasGlyphs = true;
    }
    return run;
}

}  // namespace engine
